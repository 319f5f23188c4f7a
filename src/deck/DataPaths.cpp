// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "deck/DataPaths.h"

#include "deck/AppFolder.h"

namespace DataPaths {

QString introduction()
{
    return AppFolder::Path() + QStringLiteral("cards/info.txt");
}

QString cardList()
{
    return AppFolder::Path() + QStringLiteral("cards/list.txt");
}

QString cardPicture(int n)
{
    return AppFolder::Path() + QStringLiteral("cards/img/") + QString::number(n) +
           QStringLiteral(".gif");
}

QString cardDescription(int n)
{
    return AppFolder::Path() + QStringLiteral("cards/des/") + QString::number(n) +
           QStringLiteral(".txt");
}

} // namespace DataPaths
