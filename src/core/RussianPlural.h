// SPDX-FileCopyrightText: 2027 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// The form a Russian noun takes after a number: «1 день», «2 дня», «5 дней», and so on by the
// last two digits (11 to 14 ask for the form of five whatever their last digit).
namespace RussianPlural {

enum class Form {
    One,  // 1, 21, 101: «день»
    Few,  // 2–4, 22–24: «дня»
    Many, // 0, 5–20, 25–30, 111: «дней»
};

Form form(qint64 number);

// The number, its digits grouped as Russian writes them («1 190»), and the noun in the form it
// asks: counted(5, u"день", u"дня", u"дней") is «5 дней».
QString counted(qint64 number, QStringView one, QStringView few, QStringView many);

} // namespace RussianPlural
