// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "export/PdfFile.h"

#include "core/UserFiles.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

void PdfFile::Write(const QString &path, const QTextDocument &document, const QString &title)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Ториваль"));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter));
        // Printing lays out a copy for the page: the caller's document keeps its own width.
        document.print(&writer);
    }
    // A document for anyone to read, as any file the user saves: the umask decides.
    UserFiles::write(FilePath(path), bytes, 0666);
}
