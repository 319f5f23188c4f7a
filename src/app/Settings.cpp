// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "app/Settings.h"

#include "deck/CardNames.h"
#include "meanings/TriadTable.h"
#include "toolkit/Zoom.h"

#include <QSettings>
#include <QStandardPaths>

#include <iterator>
#include <optional>

namespace {

// The pages in the order of their tabs when the file kept the page in front by its number.
constexpr PageId kNumberedPages[] = {PageId::Introduction, PageId::Cards,  PageId::Pairs,
                                     PageId::Triads,       PageId::Spread, PageId::Search,
                                     PageId::About};

// The value under `key` when it is a whole number within [least, most], else `fallback`.
int number(const QSettings &settings, const QString &key, int least, int most, int fallback)
{
    bool ok = false;
    const int value = settings.value(key).toString().toInt(&ok);
    return ok && value >= least && value <= most ? value : fallback;
}

// The page under `key`: by its key, or by its number in the old order; else `fallback`.
PageId pageIn(const QSettings &settings, const QString &key, PageId fallback)
{
    const QString value = settings.value(key).toString();
    if (const std::optional<PageId> id = PageIds::fromKey(value)) {
        return *id;
    }
    const int position = number(settings, key, 0, int(std::size(kNumberedPages)) - 1, -1);
    return position >= 0 ? kNumberedPages[position] : fallback;
}

} // namespace

QString Settings::defaultFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/torival/torival.conf");
}

Settings Settings::load(const QString &file)
{
    Settings loaded;
    const QSettings settings(file, QSettings::IniFormat);
    loaded.zoomPercent = number(settings, QStringLiteral("window/zoom"), Zoom::kSteps.front(),
                                Zoom::kSteps.back(), loaded.zoomPercent);
    loaded.page = pageIn(settings, QStringLiteral("window/page"), loaded.page);
    loaded.card = number(settings, QStringLiteral("cards/card"), 1, kCardCount, loaded.card);
    loaded.pairFirst = number(settings, QStringLiteral("pairs/first"), 1, kCardCount, 0);
    loaded.pairSecond =
        loaded.pairFirst ? number(settings, QStringLiteral("pairs/second"), 1, kCardCount, 0) : 0;
    loaded.triad =
        number(settings, QStringLiteral("triads/row"), 0, TriadTable::kRowCount - 1, loaded.triad);
    return loaded;
}

void Settings::save(const QString &file) const
{
    QSettings settings(file, QSettings::IniFormat);
    settings.clear();
    settings.setValue(QStringLiteral("window/zoom"), zoomPercent);
    settings.setValue(QStringLiteral("window/page"), PageIds::key(page));
    // A page that shows nothing picked leaves its key out.
    const auto pick = [&settings](const QString &key, int value, bool picked) {
        if (picked) {
            settings.setValue(key, value);
        }
    };
    pick(QStringLiteral("cards/card"), card, card > 0);
    pick(QStringLiteral("pairs/first"), pairFirst, pairFirst > 0);
    pick(QStringLiteral("pairs/second"), pairSecond, pairFirst > 0 && pairSecond > 0);
    pick(QStringLiteral("triads/row"), triad, triad >= 0);
    settings.sync();
}
