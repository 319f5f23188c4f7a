// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "core/TextFile.h"

#include "core/Exception.h"
#include "core/ReadOnlyFile.h"

#include <QStringDecoder>

namespace TextFile {

// Loads a text file whole and refuses it when it exceeds a capacity. read has the size in bytes
// checked first, then decodes, then lets the capacity judge the decoded text. The memo and list
// readers add their own limits and message, and the list reader splits the result into entries.
QString read(const FilePath &path, const TextCapacity &capacity, const QString &tooLarge)
{
    ReadOnlyFile file(path);
    QString text = decode(file.readAll(capacity.Bytes(), tooLarge));
    if (!capacity.admits(text)) {
        throw Exception(tooLarge);
    }
    return text;
}

QString readMemoText(const FilePath &path)
{
    return read(path, kMemoCapacity, QStringLiteral("Text exceeds memo capacity"));
}

QStringList readListEntries(const FilePath &path)
{
    return splitLines(read(path, kListCapacity, QStringLiteral("Text exceeds list capacity")));
}

QString decode(const QByteArray &bytes)
{
    const qsizetype nul = bytes.indexOf('\0');
    QStringDecoder decoder("windows-1251", QStringConverter::Flag::Stateless);
    return decoder.decode(nul < 0 ? QByteArrayView(bytes) : QByteArrayView(bytes).first(nul));
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            lines.append(text.mid(start, i - start));
            // Skips the LF of a CR LF pair, which would otherwise add an empty line.
            if (c == u'\r' && i + 1 < size && text.at(i + 1) == u'\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    // After a final line break start equals size, so "a\n" gives one entry and an empty text none.
    if (start < size) {
        lines.append(text.mid(start));
    }
    return lines;
}

QString unifyLineEnds(const QString &text)
{
    QString result = text;
    // The pairs go first: were each CR turned into LF before this, a CR LF would become two line
    // ends.
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(u'\r', u'\n');
    return result;
}

} // namespace TextFile
