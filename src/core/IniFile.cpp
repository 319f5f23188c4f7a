// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "core/IniFile.h"

#include "core/Exception.h"
#include "core/ReadOnlyFile.h"
#include "core/UserFiles.h"

#include <algorithm>

namespace {

// Turns INI text into a sorted map of "section/key" to value and back again. read loads the file
// and hands it to parse, which goes line by line and remembers the current section; the setters
// fill the same map, and text lays it out for write. Both ways into the map test key and value
// with isPlainName and isPlainValue, so the getters and text can rely on plain entries. The
// getters answer nullopt for a key that is absent or a number that does not fit.
bool isSpace(char c)
{
    return c == ' ' || c == '\t';
}

QByteArrayView trimmed(QByteArrayView text)
{
    while (!text.isEmpty() && isSpace(text.front())) {
        text = text.sliced(1);
    }
    while (!text.isEmpty() && isSpace(text.back())) {
        text.chop(1);
    }
    return text;
}

bool isDigits(QByteArrayView text)
{
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "section/key" split at its one slash, each part a plain name; empty parts otherwise.
bool splitKey(QByteArrayView key, QByteArrayView &section, QByteArrayView &name)
{
    // A second slash stays in the name, as in "a/b/c", and isPlainName then refuses the key.
    const qsizetype slash = key.indexOf('/');
    if (slash < 0) {
        return false;
    }
    section = key.first(slash);
    name = key.sliced(slash + 1);
    return IniFile::isPlainName(section) && IniFile::isPlainName(name);
}

} // namespace

bool IniFile::isPlainName(QByteArrayView name)
{
    return !name.isEmpty() && name.size() < kMaxLineBytes &&
           std::all_of(name.begin(), name.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '_';
           });
}

bool IniFile::isPlainValue(QByteArrayView value)
{
    if (value.isEmpty() || value.size() >= kMaxLineBytes) {
        return false;
    }
    if (std::all_of(value.begin(), value.end(), [](char c) { return c >= 'a' && c <= 'z'; })) {
        return true;
    }
    // One leading minus is let through: "-5" passes, while "-" alone leaves nothing for isDigits
    // and "+5" fails.
    return isDigits(value.startsWith('-') ? value.sliced(1) : value);
}

IniFile IniFile::parse(QByteArrayView text)
{
    IniFile file;
    if (text.startsWith("\xEF\xBB\xBF")) {
        text = text.sliced(3);
    }
    // The keys of no section, or of a section whose name is not plain, are not taken.
    QByteArray section;
    while (!text.isEmpty()) {
        qsizetype end = 0;
        while (end < text.size() && text.at(end) != '\n' && text.at(end) != '\r') {
            ++end;
        }
        const QByteArrayView whole = text.first(end);
        // Steps over the line end, or stops at the end of the text when the last line has none. CR
        // LF counts as two ends, and the empty line between them is passed over below.
        text = text.sliced(qMin(end + 1, text.size()));
        const QByteArrayView line = trimmed(whole);
        if (line.startsWith('[')) {
            const bool plain = whole.size() <= kMaxLineBytes && line.size() >= 2 &&
                               line.endsWith(']') && isPlainName(line.sliced(1, line.size() - 2));
            // A header that is refused clears the section, so the keys under it are skipped rather
            // than added to the section before.
            section = plain ? line.sliced(1, line.size() - 2).toByteArray() : QByteArray();
            continue;
        }
        if (section.isEmpty() || whole.size() > kMaxLineBytes) {
            continue;
        }
        // Only the first "=" divides the line: "a=b=c" gives the value "b=c", which isPlainValue
        // refuses.
        const qsizetype equals = line.indexOf('=');
        if (equals < 0) {
            continue;
        }
        const QByteArrayView key = trimmed(line.first(equals));
        const QByteArrayView value = trimmed(line.sliced(equals + 1));
        if (isPlainName(key) && isPlainValue(value)) {
            // A key that appears twice keeps its last value, since insert replaces.
            file.m_values.insert(section + '/' + key.toByteArray(), value.toByteArray());
        }
    }
    return file;
}

IniFile IniFile::read(const FilePath &path)
{
    try {
        ReadOnlyFile file(path);
        return parse(file.readAll(kMaxBytes, QStringLiteral("Settings file too large")));
    } catch (const Exception &) {
        return {};
    }
}

std::optional<QByteArray> IniFile::value(QByteArrayView key) const
{
    const auto found = m_values.constFind(key.toByteArray());
    if (found == m_values.cend()) {
        return std::nullopt;
    }
    return *found;
}

std::optional<int> IniFile::number(QByteArrayView key, int least, int most) const
{
    const std::optional<QByteArray> text = value(key);
    if (!text) {
        return std::nullopt;
    }
    bool ok = false;
    const int n = text->toInt(&ok);
    // toInt clears ok when the digits overflow an int, as 99999999999 does; a number out of range
    // is refused, not moved to the nearest bound.
    if (!ok || n < least || n > most) {
        return std::nullopt;
    }
    return n;
}

std::optional<quint64> IniFile::unsignedNumber(QByteArrayView key) const
{
    const std::optional<QByteArray> text = value(key);
    // Digits alone: no sign, which the conversion would take as a wrap round.
    if (!text || !isDigits(*text)) {
        return std::nullopt;
    }
    bool ok = false;
    const quint64 n = text->toULongLong(&ok);
    if (!ok) {
        return std::nullopt;
    }
    return n;
}

void IniFile::setValue(QByteArrayView key, QByteArrayView value)
{
    QByteArrayView section;
    QByteArrayView name;
    if (splitKey(key, section, name) && isPlainValue(value)) {
        m_values.insert(key.toByteArray(), value.toByteArray());
    }
}

void IniFile::setNumber(QByteArrayView key, int value)
{
    setValue(key, QByteArray::number(value));
}

void IniFile::setUnsignedNumber(QByteArrayView key, quint64 value)
{
    setValue(key, QByteArray::number(value));
}

QByteArray IniFile::text() const
{
    // The keys in order are the sections in order, each with its keys in order: no character
    // of a name sorts before the slash.
    QByteArray text;
    QByteArrayView current;
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it) {
        QByteArrayView section;
        QByteArrayView name;
        // The result needs no test, as every key in the map has already passed isPlainName on both
        // sides of its slash.
        splitKey(it.key(), section, name);
        if (section != current || text.isEmpty()) {
            if (!text.isEmpty()) {
                text += '\n';
            }
            text += '[' + section.toByteArray() + "]\n";
            // This view points into the map's own key, which stays valid because the map is not
            // changed during the loop.
            current = section;
        }
        text += name.toByteArray() + '=' + it.value() + '\n';
    }
    return text;
}

void IniFile::write(const FilePath &path) const
{
    // The folder comes first, because UserFiles::write makes its temporary file beside the target
    // and fails without one.
    UserFiles::makeFolderOf(path);
    UserFiles::write(path, text(), 0600);
}
