// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// Where each data file lies: the folder "cards" in AppFolder. A path is AppFolder
// followed directly by the relative path; a number is written in decimal with no
// leading zeros, a negative one with its minus sign.
namespace DataPaths {

QString introduction();         // cards/info.txt
QString cardList();             // cards/list.txt
QString cardPicture(int n);     // cards/img/<n>.gif
QString cardDescription(int n); // cards/des/<n>.txt

} // namespace DataPaths
