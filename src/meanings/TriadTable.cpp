// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "meanings/TriadTable.h"

#include "meanings/TsvLines.h"

#include <QFile>

namespace {

// Reads the list of triads into 68 slots by position, and serves single rows and the list of names
// from them. Both go through one shared table, parsed on first use with its faults logged as
// warnings. A faulty line leaves its slot empty instead of shifting the rows after it, so an index
// in the list of names is also the position that row() takes.
const QString kFileName = QStringLiteral("triads.tsv");

// The one combination of four cards closes the table.
constexpr int kFourCardRow = TriadTable::kRowCount - 1;

const TriadTable::Parsed &builtIn()
{
    static const TriadTable::Parsed table = [] {
        TriadTable::Parsed parsed = TriadTable::parse(kFileName, TriadTable::builtInFile());
        // The build's tests reject such a table; should one slip through, the rows that did
        // read still show.
        for (const QString &error : parsed.errors) {
            qWarning("triad table: %s", qUtf8Printable(error));
        }
        return parsed;
    }();
    return table;
}

} // namespace

TriadTable::Parsed TriadTable::parse(const QString &name, const QByteArray &bytes)
{
    Parsed parsed;
    parsed.rows.resize(kRowCount);
    QList<int> lineOf(kRowCount, 0);
    // Starts below the lowest position, so that row 0 passes the order check.
    int previous = -1;
    const TsvLines file(name, bytes, parsed.errors);
    for (const TsvLine &line : file.lines()) {
        const auto fault = [&](const QString &what) {
            parsed.errors << QStringLiteral("%1:%2: %3").arg(name).arg(line.number).arg(what);
        };
        if (line.fields.size() != 4) {
            fault(QStringLiteral("%1 fields; a line is position<TAB>name<TAB>cards<TAB>meaning")
                      .arg(line.fields.size()));
            continue;
        }
        bool isNumber = false;
        const int position = line.fields[0].toInt(&isNumber);
        if (!isNumber || position < 0 || position >= kRowCount) {
            fault(QStringLiteral("position «%1» is not one of 0 to 67").arg(line.fields[0]));
            continue;
        }
        if (lineOf[position] != 0) {
            fault(QStringLiteral("position %1 is given twice; first on line %2")
                      .arg(position)
                      .arg(lineOf[position]));
            continue;
        }
        // From here on the row counts as given, so bad cards or an empty name are reported without
        // a second message that the row is missing.
        lineOf[position] = line.number;
        if (position < previous) {
            fault(QStringLiteral("position %1 after %2: the rows go in list order")
                      .arg(position)
                      .arg(previous));
        }
        previous = position;

        Triad triad{line.fields[1].toString(), {}, line.fields[3].toString()};
        // A piece that is not a card number, even an empty one, is kept as 0: "1,,3" becomes 1, 0,
        // 3. Its count is right, so it is the test for 0 below that rejects it.
        for (const QStringView field : QStringTokenizer(line.fields[2], u',')) {
            triad.cards.append(TsvLines::cardNumber(field));
        }
        const qsizetype wanted = position == kFourCardRow ? 4 : 3;
        if (triad.cards.size() != wanted || triad.cards.contains(0)) {
            fault(QStringLiteral("the cards «%1» are not %2 numbers from 1 to 36")
                      .arg(line.fields[2])
                      .arg(wanted));
            continue;
        }
        if (triad.name.isEmpty() || triad.meaning.isEmpty()) {
            fault(QStringLiteral("an empty name or meaning"));
            continue;
        }
        parsed.rows[position] = triad;
    }
    for (int position = 0; position < kRowCount; ++position) {
        if (lineOf[position] == 0) {
            parsed.errors << QStringLiteral("%1: row %2 is missing").arg(name).arg(position);
        }
    }
    return parsed;
}

QByteArray TriadTable::builtInFile()
{
    QFile file(QStringLiteral(":/meanings/") + kFileName);
    // With no bytes to read, parse() lists all 68 rows as missing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::optional<TriadTable::Triad> TriadTable::row(int position)
{
    if (position < 0 || position >= kRowCount) {
        return std::nullopt;
    }
    // A row that failed to read comes back as a Triad with empty fields, not as nothing.
    return builtIn().rows[position];
}

QStringList TriadTable::entryNames()
{
    QStringList names;
    names.reserve(kRowCount);
    for (const Triad &row : builtIn().rows) {
        names.append(row.name);
    }
    return names;
}
