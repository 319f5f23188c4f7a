// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// The reading rules of the data folder's text files: the bytes are a file, read whole as
// Windows-1251 and split into lines as the lists take them.
//
// What must hold: the text holds no NUL (a NUL ends it); no entry holds a line-end character;
// the entries, joined by line feeds, give back the text as a memo shows it (every line end
// one LF), but for a last line end, which adds no entry.
#include "FuzzCheck.h"

#include "toolkit/Exception.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TextFile.h"

#include <QTemporaryDir>

#include <cstdint>

namespace {

QString g_path;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static QTemporaryDir folder;
    g_path = folder.filePath(QStringLiteral("list.txt"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    writeInputFile(g_path, data, size);

    QString text;
    try {
        text = TextFile::read(g_path, TComboBox::Capacity,
                              QStringLiteral("Text exceeds list capacity"));
    } catch (const Exception &) {
        FUZZ_CHECK(qint64(size) > TComboBox::Capacity.Bytes() ||
                   !TComboBox::Capacity.admits(TextFile::decode(QByteArray::fromRawData(
                       reinterpret_cast<const char *>(data), qsizetype(size)))));
        return 0;
    }
    FUZZ_CHECK(!text.contains(QChar(u'\0')));
    const QStringList entries = TextFile::splitLines(text);
    for (const QString &entry : entries) {
        FUZZ_CHECK(!entry.contains(u'\r') && !entry.contains(u'\n'));
    }
    QString unified = TextFile::unifyLineEnds(text);
    if (unified.endsWith(u'\n')) {
        unified.chop(1);
    }
    FUZZ_CHECK(entries.join(u'\n') == unified);
    return 0;
}
