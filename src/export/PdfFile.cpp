// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "export/PdfFile.h"

#include "core/UserFiles.h"

#include "export/PagedDocument.h"

#include <QBuffer>
#include <QPdfWriter>

void PdfFile::Write(const QString &path, const QTextDocument &document, const QString &title)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Ториваль"));
        writer.setPageLayout(PagedDocument::pageLayout());
        PagedDocument::paint(writer, document);
    }
    // A document for anyone to read, as any file the user saves: the umask decides.
    UserFiles::write(FilePath(path), bytes, 0666);
}
