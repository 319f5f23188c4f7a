// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "meanings/TsvLines.h"

#include "deck/CardNames.h"

#include <QStringDecoder>

TsvLines::TsvLines(const QString &name, const QByteArray &utf8, QStringList &errors)
{
    // The file is decoded in one go and its fields are views into it: the program reads its
    // tables at start-up, where every allocation counts.
    QStringDecoder decoder(QStringDecoder::Utf8);
    m_text = decoder(utf8);
    const bool valid = !decoder.hasError();

    int number = 0;
    for (const QStringView line : QStringTokenizer(QStringView(m_text), u'\n')) {
        ++number;
        const auto fault = [&](const QString &what) {
            errors << QStringLiteral("%1:%2: %3").arg(name).arg(number).arg(what);
        };
        if (line.isEmpty() || line.startsWith(u'#')) {
            continue;
        }
        if (line.endsWith(u'\r')) {
            fault(QStringLiteral("the line ends in a carriage return; the files end lines in LF"));
            continue;
        }
        // Bytes that are not UTF-8 decode to the replacement character.
        if (!valid && line.contains(QChar::ReplacementCharacter)) {
            fault(QStringLiteral("the line is not UTF-8"));
            continue;
        }
        TsvLine record{number, {}};
        for (const QStringView field : QStringTokenizer(line, u'\t')) {
            record.fields.append(field);
        }
        m_lines.append(record);
    }
}

int TsvLines::cardNumber(QStringView field)
{
    // No sign, no spaces, no leading zero: "7", never "07" or " 7".
    if (field.isEmpty() || field.size() > 2 || field.front() == u'0') {
        return 0;
    }
    int n = 0;
    for (const QChar c : field) {
        if (c < u'0' || c > u'9') {
            return 0;
        }
        n = n * 10 + (c.unicode() - u'0');
    }
    return isCardNumber(n) ? n : 0;
}
