// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "pages/PageId.h"

#include <array>
#include <utility>

namespace {

// Turns a page's id into its settings key and back through one table, read from the top both ways.
// A page added to the enum needs a row here, with the array's size raised to match; without one
// its key comes back empty.
constexpr std::array<std::pair<PageId, const char *>, 10> kKeys{{
    {PageId::Introduction, "introduction"},
    {PageId::Cards, "cards"},
    {PageId::Pairs, "pairs"},
    {PageId::Triads, "triads"},
    {PageId::Spread, "spread"},
    {PageId::Tableau, "tableau"},
    {PageId::Search, "search"},
    {PageId::Journal, "journal"},
    {PageId::Study, "study"},
    {PageId::About, "about"},
}};

} // namespace

QString PageIds::key(PageId page)
{
    for (const auto &[id, key] : kKeys) {
        if (id == page) {
            return QString::fromLatin1(key);
        }
    }
    return {};
}

std::optional<PageId> PageIds::fromKey(QStringView key)
{
    // The match is exact, case included: "journal" finds its page, "Journal" finds none.
    for (const auto &[id, name] : kKeys) {
        if (key == QLatin1StringView(name)) {
            return id;
        }
    }
    return std::nullopt;
}
