// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "deck/DataPaths.h"

QString DataPaths::introduction() const
{
    return m_folder + QStringLiteral("cards/info.txt");
}

QString DataPaths::cardList() const
{
    return m_folder + QStringLiteral("cards/list.txt");
}

QString DataPaths::cardPicture(int n) const
{
    return m_folder + QStringLiteral("cards/img/") + QString::number(n) + QStringLiteral(".gif");
}

QString DataPaths::cardDescription(int n) const
{
    return m_folder + QStringLiteral("cards/des/") + QString::number(n) + QStringLiteral(".txt");
}
