// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/FilePath.h"
#include "journal/JournalEntry.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// The question and the notes of the spread page that were not saved to the journal when the
// window closed, with the cards they go with: written then beside the settings, and taken up
// at the next start, so that closing the window loses nothing the reader wrote. A window that
// closes with nothing unsaved removes the file.
//
// The file, torival/draft in the XDG config folder, is UTF-8 text, its lines ending in LF:
//
//     torival draft 1
//     layout=line-5
//     cards=14 7 3
//     dealt=no
//     entry=12 5b0e7c1a-3f0d-4c51-9f6e-2d0a8c4b9e11 2027-01-04T10:15:00.000+03:00
//     question=Что ждёт меня на новой работе?
//     notes:
//     the notes as typed, every line of them, to the end of the file
//
// in that order: the layout's key (Layout::key), the cards in their places (none, or up to as
// many as the layout has places, each once, 1 to 36), whether they were dealt (`yes`, `no`),
// the journal's entry they belong to when they were saved or opened from there (its id, uid
// and the time it was made; no such line otherwise), the question on one line, and the notes
// after the line `notes:`. A question or notes longer than the journal takes them is no draft.
//
// It is data from outside, read as the settings are: only a regular file (or a link to one),
// looked at without opening it first, never waited on, and only up to kMaxBytes; a file of any
// other form is no draft and is left out whole, as if it were not there.
class ReadingDraft {
public:
    // Room for the longest question and notes the journal keeps (JournalJson's bounds), three
    // bytes each character at most, and the lines around them.
    static constexpr qsizetype kMaxBytes = 1024 * 1024;

    // torival/draft in the XDG config folder; empty when there is none.
    static FilePath defaultFile();

    // The draft the file holds; none for a file that is missing, not a regular file, larger
    // than kMaxBytes, unreadable or not a draft in every line.
    static std::optional<JournalEntry> load(const FilePath &file);
    // Writes the draft (see UserFiles::write: a new file is the user's alone), or removes the
    // file (a link, not what it leads to) when there is none; anything but a file at the path
    // is let be, and so is a file that cannot be written.
    static void save(const FilePath &file, const std::optional<JournalEntry> &draft);

    static QByteArray text(const JournalEntry &draft);
    static std::optional<JournalEntry> parse(QByteArrayView text);
};
