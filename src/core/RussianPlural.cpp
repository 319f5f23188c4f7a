// SPDX-FileCopyrightText: 2027 The Torival developers
// SPDX-License-Identifier: MIT

#include "core/RussianPlural.h"

#include <QLocale>

namespace RussianPlural {

// Picks the noun form from the number's last two digits; counted then joins that noun to the
// number as the Russian locale writes it.
Form form(qint64 number)
{
    // The remainder keeps the sign, so without this -21 would give units of -1 and miss One.
    const qint64 value = number < 0 ? -number : number;
    const qint64 tens = value % 100;
    const qint64 units = value % 10;
    // Comes before the units: 112 leaves 12 here and is Many, though its last digit alone would
    // give Few.
    if (tens >= 11 && tens <= 14) {
        return Form::Many;
    }
    if (units == 1) {
        return Form::One;
    }
    if (units >= 2 && units <= 4) {
        return Form::Few;
    }
    return Form::Many;
}

QString counted(qint64 number, QStringView one, QStringView few, QStringView many)
{
    static const QLocale russian(QLocale::Russian, QLocale::Russia);
    QStringView noun = many;
    switch (form(number)) {
    case Form::One:
        noun = one;
        break;
    case Form::Few:
        noun = few;
        break;
    case Form::Many:
        break;
    }
    return QStringLiteral("%1 %2").arg(russian.toString(number), noun);
}

} // namespace RussianPlural
