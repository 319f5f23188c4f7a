// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "meanings/PairTable.h"

#include "meanings/TsvLines.h"

#include <QFile>

#include <array>

namespace {

// The querent's own card: the row's text for it stands under Мужчина and is shown for Женщина
// too.
constexpr int kQuerentColumn = kManCard;
// This column has no texts of its own: parse() rejects a line for it, and cell() reads
// kQuerentColumn instead.
constexpr int kQuerentTwin = kWomanCard;

// Pads the number to two digits, so row 7 gives pairs/07.tsv. The name serves both to open the
// file and to report a row's missing cells.
QString rowFileName(int first)
{
    return QStringLiteral("pairs/%1.tsv").arg(first, 2, 10, QLatin1Char('0'));
}

} // namespace

// Drops each line at its first fault, then sweeps the grid for cells that no line filled. The
// cells are kept as views rather than copies, so the table has to hold the decoded texts as well.
PairTable PairTable::parse(const QList<Source> &sources)
{
    PairTable table;
    QStringList &errors = table.m_errors;
    // Where each cell was written, and the file of each row: for "twice" and "missing".
    std::array<int, kCardCount * kCardCount> writtenAt{};
    std::array<QString, kCardCount + 1> fileOfRow;

    for (const Source &source : sources) {
        int rowOfFile = 0; // a file holds one row, the first card of its first line
        const TsvLines file(source.name, source.bytes, errors);
        // Copies of a QString share their characters, so this one keeps them alive when `file`
        // goes at the end of the pass. Without it the views in m_cells would dangle.
        table.m_texts.append(file.text());
        for (const TsvLine &line : file.lines()) {
            const auto fault = [&](const QString &what) {
                errors << QStringLiteral("%1:%2: %3").arg(source.name).arg(line.number).arg(what);
            };
            if (line.fields.size() != 3) {
                fault(QStringLiteral("%1 fields; a line is first<TAB>second<TAB>meaning")
                          .arg(line.fields.size()));
                continue;
            }
            const int first = TsvLines::cardNumber(line.fields[0]);
            const int second = TsvLines::cardNumber(line.fields[1]);
            const QStringView text = line.fields[2];
            if (first == 0 || second == 0) {
                fault(QStringLiteral("a card number is not one of 1 to 36: «%1», «%2»")
                          .arg(line.fields[0].toString(), line.fields[1].toString()));
                continue;
            }
            if (isRefusedRow(first)) {
                fault(QStringLiteral("card %1 is refused as a first card; its row has no texts")
                          .arg(first));
                continue;
            }
            if (first == second) {
                fault(QStringLiteral("(%1, %1): the same card twice has its fixed message")
                          .arg(first));
                continue;
            }
            if (second == kQuerentTwin) {
                fault(QStringLiteral("(%1, %2) shows the text written for (%1, %3)")
                          .arg(first)
                          .arg(kQuerentTwin)
                          .arg(kQuerentColumn));
                continue;
            }
            if (text.isEmpty()) {
                fault(QStringLiteral("(%1, %2) has an empty meaning").arg(first).arg(second));
                continue;
            }
            // Only a line that passed the checks above sets the file's row, so a faulty opening
            // line does not decide it.
            if (rowOfFile == 0) {
                rowOfFile = first;
                fileOfRow[first] = source.name;
            } else if (first != rowOfFile) {
                fault(QStringLiteral("row %1 in the file of row %2").arg(first).arg(rowOfFile));
                // The text is not stored under the other row, so that cell is also reported
                // missing unless another file supplies it.
                continue;
            }
            // A reference, so the assignment below marks the cell as written; 0 means unwritten,
            // as lines count from 1. For cards 2 and 3 the index is 1 * 36 + 2 = 38.
            int &at = writtenAt[size_t(index(first, second))];
            if (at != 0) {
                fault(QStringLiteral("(%1, %2) is written twice; first on line %3")
                          .arg(first)
                          .arg(second)
                          .arg(at));
                continue;
            }
            at = line.number;
            table.m_cells[size_t(index(first, second))] = text;
        }
    }

    for (int first = 1; first <= kCardCount; ++first) {
        if (isRefusedRow(first)) {
            continue;
        }
        // A row that no line opened has no recorded file, so its messages fall back on the
        // expected name.
        const QString file = fileOfRow[first].isEmpty() ? rowFileName(first) : fileOfRow[first];
        for (int second = 1; second <= kCardCount; ++second) {
            // With 36 cards each row needs 34 texts: the diagonal and the twin column are left out
            // because the loop above refuses to fill them.
            if (second != first && second != kQuerentTwin &&
                writtenAt[size_t(index(first, second))] == 0) {
                errors
                    << QStringLiteral("%1: (%2, %3) is missing").arg(file).arg(first).arg(second);
            }
        }
    }
    return table;
}

QList<PairTable::Source> PairTable::builtInSources()
{
    QList<Source> sources;
    for (int first = 1; first <= kCardCount; ++first) {
        if (isRefusedRow(first)) {
            continue;
        }
        const QString name = rowFileName(first);
        QFile file(QStringLiteral(":/meanings/") + name);
        // A file that does not open goes in as empty bytes, so parse() reports each of its 34
        // cells as missing.
        sources.append({name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray()});
    }
    return sources;
}

const PairTable &PairTable::builtIn()
{
    static const PairTable table = [] {
        PairTable parsed = parse(builtInSources());
        // The build's tests reject such a table; should one slip through, the cells that
        // did read still show.
        for (const QString &error : parsed.errors()) {
            qWarning("pair table: %s", qUtf8Printable(error));
        }
        return parsed;
    }();
    return table;
}

QString PairTable::cell(int first, int second) const
{
    // Has to come before index(): a first card of 0 would give a negative offset into the array.
    if (!isCardNumber(first) || !isCardNumber(second)) {
        return {};
    }
    if (second == kQuerentTwin) {
        second = kQuerentColumn;
    }
    return m_cells[size_t(index(first, second))].toString();
}
