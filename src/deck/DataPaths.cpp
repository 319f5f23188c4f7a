// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "deck/DataPaths.h"

// Each path is built anew from the folder on every call, so Fix must come first. Card numbers are
// not checked here, nor is the file's existence.
FilePath DataPaths::introduction() const
{
    return m_folder.plus("cards/info.txt");
}

FilePath DataPaths::cardList() const
{
    return m_folder.plus("cards/list.txt");
}

FilePath DataPaths::cardPicture(int n) const
{
    return m_folder.plus("cards/img/" + QByteArray::number(n) + ".gif");
}

FilePath DataPaths::cardDescription(int n) const
{
    return m_folder.plus("cards/des/" + QByteArray::number(n) + ".txt");
}
