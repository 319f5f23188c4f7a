// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "reading/PlainText.h"

#include "reading/Reading.h"

#include <QDateTime>

#include <array>

// Writes a reading as text from blocks that are gathered first and joined at the end, so a part
// that is missing leaves no gap behind. PlainText::of takes its first block from heading, which in
// turn writes the time with dateTime.
QString PlainText::dateTime(const QDateTime &time)
{
    // The month as it follows a day's number.
    static constexpr std::array<const char16_t *, 12> kMonths = {
        u"января", u"февраля", u"марта",    u"апреля",  u"мая",    u"июня",
        u"июля",   u"августа", u"сентября", u"октября", u"ноября", u"декабря"};
    const QDate date = time.date();
    return QStringLiteral("%1 %2 %3, %4")
        .arg(date.day())
        .arg(QString::fromUtf16(kMonths.at(size_t(date.month() - 1))))
        .arg(date.year())
        .arg(time.time().toString(QStringLiteral("HH:mm")));
}

QStringList PlainText::heading(const Reading &reading)
{
    QStringList lines;
    if (!reading.question.isEmpty()) {
        lines << QStringLiteral("Вопрос: ") + reading.question;
    }
    // An invalid time must not reach dateTime: its month is 0, which gives no index into the
    // twelve names, and at() would throw.
    if (reading.made.isValid()) {
        lines << dateTime(reading.made);
    }
    return lines;
}

QString PlainText::of(const Reading &reading)
{
    QStringList blocks;
    if (const QStringList lines = heading(reading); !lines.isEmpty()) {
        blocks << lines.join(u'\n');
    }
    if (!reading.title.isEmpty()) {
        blocks << reading.title;
    }
    for (const Reading::Section &section : reading.sections) {
        QStringList lines;
        if (!section.heading.isEmpty()) {
            lines << section.heading;
        }
        for (const Reading::Line &line : section.lines) {
            lines << line.text;
        }
        // A section with neither heading nor lines adds no block; otherwise the join would put two
        // separators in a row.
        if (!lines.isEmpty()) {
            blocks << lines.join(u'\n');
        }
    }
    return blocks.join(QStringLiteral("\n\n"));
}
