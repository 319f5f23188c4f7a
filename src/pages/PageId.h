// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The window's pages, each known by an id that stays when pages are added or their tabs move:
// the settings file keeps the page in front by its key, and the window finds a page by its id.
enum class PageId {
    Introduction,
    Cards,
    Pairs,
    Triads,
    Spread,
    Tableau,
    Search,
    Journal,
    Study,
    About,
};

namespace PageIds {

// The page's key in a settings file: "introduction", "cards", "pairs", "triads", "spread",
// "tableau", "search", "journal", "study", "about".
QString key(PageId page);
// The page a key names; none for a key no page has.
std::optional<PageId> fromKey(QStringView key);

} // namespace PageIds
