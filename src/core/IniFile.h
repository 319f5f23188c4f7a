// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/FilePath.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QMap>

#include <optional>

// A small file of settings in the INI form: `[section]` lines, each followed by `key=value`
// lines. It is read as data from outside, since anyone may have put anything there: only a
// regular file, looked at without opening it first, and only up to kMaxBytes. Only plain values
// are taken, a whole number or a word of small Latin letters; a value of any other form (a
// typed one as Qt writes it, `@Variant(…)`, a quoted string), a line longer than kMaxLineBytes
// and a line that is neither a section nor a key and its value are left out as if they were not
// there, and so are the keys of a section whose name is not plain. The text written is the one
// Qt's own settings class writes for such values: sections in the order of their names, keys
// in the order of theirs, a blank line between sections, so that either reads the other's file.
class IniFile {
public:
    // Generous for what the program keeps there, a hundred bytes or so; a file longer than this
    // is no settings file of the program's, and is not read at all.
    static constexpr qsizetype kMaxBytes = 4 * 1024;
    // Each line the program writes is a few dozen bytes at most.
    static constexpr qsizetype kMaxLineBytes = 128;

    static IniFile parse(QByteArrayView text);
    // Nothing at all for a file that is missing, not a regular file, longer than kMaxBytes or
    // not readable.
    static IniFile read(const FilePath &path);

    // The plain value under "section/key": a whole number or a word.
    std::optional<QByteArray> value(QByteArrayView key) const;
    // The value under "section/key" when it is a whole number within [least, most].
    std::optional<int> number(QByteArrayView key, int least, int most) const;
    // The value under "section/key" when it is a whole number of 0 to 2^64 - 1, such as a seed.
    std::optional<quint64> unsignedNumber(QByteArrayView key) const;
    // Every key, as "section/key", in order.
    QList<QByteArray> keys() const { return m_values.keys(); }
    bool isEmpty() const { return m_values.isEmpty(); }

    // Sets a value; a key or a value that is not plain is left out, as reading would.
    void setValue(QByteArrayView key, QByteArrayView value);
    void setNumber(QByteArrayView key, int value);
    void setUnsignedNumber(QByteArrayView key, quint64 value);

    QByteArray text() const;
    // Writes the text, making the file's folder if need be; a new file is the user's alone
    // (mode 0600). Raises as UserFiles::write does.
    void write(const FilePath &path) const;

    static bool isPlainName(QByteArrayView name);
    static bool isPlainValue(QByteArrayView value);

    friend bool operator==(const IniFile &a, const IniFile &b) { return a.m_values == b.m_values; }

private:
    QMap<QByteArray, QByteArray> m_values;
};
