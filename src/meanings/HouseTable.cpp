// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "meanings/HouseTable.h"

#include "meanings/TsvLines.h"

#include <QFile>

namespace {

// Turns the houses file into a table of 36 slots and answers lookups from it. The first lookup
// parses the built-in file and logs each fault as a warning; later lookups use the same table.
// Parsing does not stop at a fault: it lists it and goes on, so the houses on good lines still
// load.
const QString kFileName = QStringLiteral("houses.tsv");

const HouseTable::Parsed &builtIn()
{
    static const HouseTable::Parsed table = [] {
        HouseTable::Parsed parsed = HouseTable::parse(kFileName, HouseTable::builtInFile());
        // The build's tests reject such a table; should one slip through, the houses that did
        // read still show.
        for (const QString &error : parsed.errors) {
            qWarning("house table: %s", qUtf8Printable(error));
        }
        return parsed;
    }();
    return table;
}

} // namespace

HouseTable::Parsed HouseTable::parse(const QString &name, const QByteArray &bytes)
{
    Parsed parsed;
    parsed.houses.resize(kHouseCount);
    // Indexed by house number, so slot 0 is unused. A value of 0 means not seen yet, which works
    // because line numbers start at 1.
    QList<int> lineOf(kHouseCount + 1, 0);
    int previous = 0;
    const TsvLines file(name, bytes, parsed.errors);
    for (const TsvLine &line : file.lines()) {
        const auto fault = [&](const QString &what) {
            parsed.errors << QStringLiteral("%1:%2: %3").arg(name).arg(line.number).arg(what);
        };
        if (line.fields.size() != 3) {
            fault(QStringLiteral("%1 fields; a line is house<TAB>theme<TAB>meaning")
                      .arg(line.fields.size()));
            continue;
        }
        // Houses are numbered as the cards are.
        const int house = TsvLines::cardNumber(line.fields[0]);
        if (house == 0) {
            fault(QStringLiteral("house «%1» is not one of 1 to 36").arg(line.fields[0]));
            continue;
        }
        if (lineOf[house] != 0) {
            fault(QStringLiteral("house %1 is given twice; first on line %2")
                      .arg(house)
                      .arg(lineOf[house]));
            continue;
        }
        // Recorded before the order and text checks, so a house with an empty theme is reported
        // for that and not as missing too. A line dropped earlier records nothing, and its house
        // is also missing unless another line gives it.
        lineOf[house] = line.number;
        if (house < previous) {
            fault(QStringLiteral("house %1 after %2: the houses go in order")
                      .arg(house)
                      .arg(previous));
        }
        // An out-of-order house is still kept. With 1, 3, 2, 4 only the 2 is faulted, since 4 is
        // then compared with 2.
        previous = house;
        const House read{line.fields[1].toString(), line.fields[2].toString()};
        if (read.theme.trimmed().isEmpty() || read.meaning.trimmed().isEmpty()) {
            fault(QStringLiteral("an empty theme or meaning"));
            continue;
        }
        parsed.houses[house - 1] = read;
    }
    for (int house = 1; house <= kHouseCount; ++house) {
        if (lineOf[house] == 0) {
            parsed.errors << QStringLiteral("%1: house %2 is missing").arg(name).arg(house);
        }
    }
    return parsed;
}

QByteArray HouseTable::builtInFile()
{
    QFile file(QStringLiteral(":/meanings/") + kFileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::optional<HouseTable::House> HouseTable::house(int number)
{
    if (number < 1 || number > kHouseCount) {
        return std::nullopt;
    }
    const House &read = builtIn().houses[number - 1];
    // parse() stores a house only when both texts are filled, so an empty theme is enough to tell
    // a slot that was not read.
    if (read.theme.isEmpty()) {
        return std::nullopt;
    }
    return read;
}
