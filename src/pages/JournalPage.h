// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "pages/PageId.h"
#include "toolkit/TTabSheet.h"

#include <QString>

#include <functional>

class DataPaths;
class Journal;
class TEdit;
struct JournalEntry;

// The journal page: the readings kept, the newest first, found by a word of their question,
// notes or cards in any form, opened again on the spread page; how often each card has come;
// the card of the day.
class JournalPage : public TTabSheet {
public:
    static constexpr PageId Id = PageId::Journal;
    static QString Caption() { return QStringLiteral("Дневник"); }

    JournalPage(QWidget *parent, const DataPaths &paths, Journal &journal);

    // Raised with an entry the reader opens, to be shown on the spread page as it was laid.
    std::function<void(const JournalEntry &entry)> OnOpenEntry;

private:
    const DataPaths &m_paths;
    Journal &m_journal;
    TEdit *journalFilter;
};
