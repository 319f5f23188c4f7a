// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "search/SearchIndex.h"

class DataPaths;

// Gathers every text the search looks through: the 36 cards (name and the data folder's
// description), the pair table's cells (the diagonal's message, the refusal of Мужчина and
// Женщина as a first card and each row's querent cell once), the combinations and the data
// folder's introduction.
namespace SearchTexts {
struct Gathered {
    QList<SearchText> texts;
    QStringList unreadable; // the data folder's files that could not be read, as the folder
                            // names them ("des/5.txt", "info.txt"), in deck order
};
Gathered gather(const DataPaths &paths);
} // namespace SearchTexts
