// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/FilePath.h"

// Where each data file lies: the folder "cards" in the program's folder. A path is that
// folder followed directly by the relative path; a number is written in decimal with no
// leading zeros, a negative one with its minus sign. The window owns one and hands it to its
// pages; its folder is empty until the window's creation fixes it.
class DataPaths {
public:
    // The folder that holds "cards", ending in "/".
    void Fix(const FilePath &folder) { m_folder = folder; }
    const FilePath &Folder() const { return m_folder; }

    FilePath introduction() const;         // cards/info.txt
    FilePath cardList() const;             // cards/list.txt
    FilePath cardPicture(int n) const;     // cards/img/<n>.gif
    FilePath cardDescription(int n) const; // cards/des/<n>.txt

private:
    FilePath m_folder;
};
