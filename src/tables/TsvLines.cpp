// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "tables/TsvLines.h"

#include "deck/CardNames.h"

#include <QStringDecoder>

// Splits a file's bytes into tab-separated fields by line, passing over blank lines and those that
// start with '#'; a faulty line is reported in `errors` and left out, and reading goes on. Apart
// from that, cardNumber() reads one field as a card number, 0 meaning it is none.
QList<TsvLine> TsvLines::read(const QString &name, const QByteArray &utf8, QStringList &errors)
{
    QList<TsvLine> lines;
    const QList<QByteArray> raw = utf8.split('\n');
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const int number = int(i + 1);
        const QByteArray &bytes = raw[i];
        const auto fault = [&](const QString &what) {
            errors << QStringLiteral("%1:%2: %3").arg(name).arg(number).arg(what);
        };
        if (bytes.isEmpty() || bytes.startsWith('#')) {
            continue;
        }
        if (bytes.endsWith('\r')) {
            fault(QStringLiteral("the line ends in a carriage return; the files end lines in LF"));
            continue;
        }
        // A decoder for each line, so that one line's error does not carry over to the next.
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString text = decoder(bytes);
        if (decoder.hasError()) {
            fault(QStringLiteral("the line is not UTF-8"));
            continue;
        }
        lines.append({number, text.split(u'\t')});
    }
    return lines;
}

int TsvLines::cardNumber(const QString &field)
{
    // No sign, no spaces, no leading zero: "7", never "07" or " 7".
    if (field.isEmpty() || field.size() > 2 || field.front() == u'0') {
        return 0;
    }
    // Compared with the ASCII digits, so that other scripts' digits are refused.
    for (const QChar c : field) {
        if (c < u'0' || c > u'9') {
            return 0;
        }
    }
    const int n = field.toInt();
    return isCardNumber(n) ? n : 0;
}
