// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// The settings file as the program reads it at start: the bytes as a file, read through
// IniFile::read. What must hold: a file longer than the bound gives nothing at all; every key
// taken is a section and a key of plain names, and every value plain, a whole number or a word
// of small Latin letters, shorter than a line's bound; a number asked for within a range is
// within it; CR, LF and CR LF end lines alike; what is taken, written out as the program writes
// it and read again, is what was taken; and reading takes at most a hundredth of the half second
// an action may keep the window still (start-up reads the data folder besides).
#include "FuzzCheck.h"

#include "core/IniFile.h"

#include <QTemporaryDir>

#include <climits>
#include <cstdint>
#include <utility>

namespace {

QString g_path;

bool isWord(const QByteArray &value)
{
    return std::all_of(value.begin(), value.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static QTemporaryDir folder;
    g_path = folder.filePath(QStringLiteral("torival.conf"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    writeInputFile(g_path, data, size);
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    IniFile read;
    const auto readFile = [&read] { read = IniFile::read(FilePath(g_path)); };
    FUZZ_CHECK_COST(5, readFile);
    FUZZ_CHECK(read == IniFile::parse(bytes) || qsizetype(size) > IniFile::kMaxBytes);
    if (qsizetype(size) > IniFile::kMaxBytes) {
        FUZZ_CHECK(read.isEmpty());
        return 0;
    }

    static constexpr std::pair<int, int> kRanges[] = {
        {INT_MIN, INT_MAX}, {80, 200}, {1, 36}, {0, 67}, {0, 6}, {-1, 0}};
    for (const QByteArray &key : read.keys()) {
        const qsizetype slash = key.indexOf('/');
        FUZZ_CHECK(slash > 0 && IniFile::isPlainName(key.first(slash)) &&
                   IniFile::isPlainName(key.sliced(slash + 1)));
        const std::optional<QByteArray> value = read.value(key);
        FUZZ_CHECK(value && IniFile::isPlainValue(*value) &&
                   value->size() < IniFile::kMaxLineBytes);
        // A value may be a number too large for one, which no range takes.
        const bool number = !isWord(*value);
        for (const auto &[least, most] : kRanges) {
            const std::optional<int> n = read.number(key, least, most);
            FUZZ_CHECK(!n || (number && *n >= least && *n <= most));
        }
    }

    QByteArray lineFeeds = bytes;
    lineFeeds.replace('\r', '\n');
    FUZZ_CHECK(IniFile::parse(lineFeeds) == read);

    const QByteArray written = read.text();
    FUZZ_CHECK(written.size() <= qsizetype(size) + 2 * read.keys().size() + 64);
    FUZZ_CHECK(IniFile::parse(written) == read);
    FUZZ_CHECK(IniFile::parse(written).text() == written);
    return 0;
}
