// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "app/Settings.h"

#include "core/Exception.h"
#include "core/IniFile.h"
#include "core/UserFiles.h"
#include "deck/CardNames.h"
#include "meanings/TriadTable.h"
#include "toolkit/Zoom.h"

#include <iterator>
#include <optional>

namespace {

// The pages in the order of their tabs when the file kept the page in front by its number.
constexpr PageId kNumberedPages[] = {PageId::Introduction, PageId::Cards,  PageId::Pairs,
                                     PageId::Triads,       PageId::Spread, PageId::Search,
                                     PageId::About};

// The page under `key`: by its key, or by its number in the old order; else `fallback`.
PageId pageIn(const IniFile &file, QByteArrayView key, PageId fallback)
{
    if (const std::optional<QByteArray> value = file.value(key)) {
        if (const std::optional<PageId> id = PageIds::fromKey(QString::fromLatin1(*value))) {
            return *id;
        }
    }
    const std::optional<int> position = file.number(key, 0, int(std::size(kNumberedPages)) - 1);
    return position ? kNumberedPages[*position] : fallback;
}

// The study page's six topics, a bit each; and the most questions a day a kept value may ask.
constexpr int kStudyTopicBits = (1 << 6) - 1;
constexpr int kMostPerDay = 10000;

} // namespace

FilePath Settings::defaultFile()
{
    const FilePath folder = UserFiles::programFolder(UserFiles::configHome());
    return folder.isEmpty() ? FilePath() : folder.plus("/torival.conf");
}

Settings Settings::load(const FilePath &file)
{
    Settings loaded;
    if (file.isEmpty()) {
        return loaded;
    }
    const IniFile values = IniFile::read(file);
    loaded.zoomPercent = values.number("window/zoom", Zoom::kSteps.front(), Zoom::kSteps.back())
                             .value_or(loaded.zoomPercent);
    loaded.page = pageIn(values, "window/page", loaded.page);
    loaded.card = values.number("cards/card", 1, kCardCount).value_or(loaded.card);
    loaded.pairFirst = values.number("pairs/first", 1, kCardCount).value_or(0);
    loaded.pairSecond =
        loaded.pairFirst ? values.number("pairs/second", 1, kCardCount).value_or(0) : 0;
    loaded.triad = values.number("triads/row", 0, TriadTable::kRowCount - 1).value_or(loaded.triad);
    loaded.daySeed = values.unsignedNumber("journal/dayseed").value_or(0);
    loaded.tableauQuerent =
        values.number("tableau/querent", kManCard, kWomanCard).value_or(loaded.tableauQuerent);
    loaded.studyTopics =
        values.number("study/topics", 0, kStudyTopicBits).value_or(loaded.studyTopics);
    loaded.studyCard = values.number("study/card", 1, kCardCount).value_or(0);
    loaded.studyNewPerDay =
        values.number("study/new", 0, kMostPerDay).value_or(loaded.studyNewPerDay);
    loaded.studyReviewsPerDay =
        values.number("study/reviews", 1, kMostPerDay).value_or(loaded.studyReviewsPerDay);
    loaded.studyRecall = values.value("study/answer") == QByteArrayView("recall");
    return loaded;
}

void Settings::save(const FilePath &file) const
{
    if (file.isEmpty()) {
        return;
    }
    IniFile values;
    values.setNumber("window/zoom", zoomPercent);
    values.setValue("window/page", PageIds::key(page).toLatin1());
    // A page that shows nothing picked leaves its key out.
    const auto pick = [&values](QByteArrayView key, int value, bool picked) {
        if (picked) {
            values.setNumber(key, value);
        }
    };
    pick("cards/card", card, card > 0);
    pick("pairs/first", pairFirst, pairFirst > 0);
    pick("pairs/second", pairSecond, pairFirst > 0 && pairSecond > 0);
    pick("triads/row", triad, triad >= 0);
    // Женщина, as at the first start, is read for unless Мужчина was chosen.
    pick("tableau/querent", tableauQuerent, tableauQuerent == kManCard);
    if (daySeed != 0) {
        values.setUnsignedNumber("journal/dayseed", daySeed);
    }
    // So does a choice of the study page left as the first start has it.
    const Settings first;
    pick("study/topics", studyTopics, studyTopics != first.studyTopics);
    pick("study/card", studyCard, studyCard > 0);
    pick("study/new", studyNewPerDay, studyNewPerDay != first.studyNewPerDay);
    pick("study/reviews", studyReviewsPerDay, studyReviewsPerDay != first.studyReviewsPerDay);
    if (studyRecall) {
        values.setValue("study/answer", "recall");
    }
    try {
        values.write(file);
    } catch (const Exception &) {
        // The window has closed: there is no one to tell, and the next start takes the defaults.
    }
}
