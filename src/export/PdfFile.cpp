// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "export/PdfFile.h"

#include "core/Exception.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

#include <cerrno>
#include <cstring>

namespace {

QString reason(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return QStringLiteral("нет права записывать в эту папку");
    case EROFS:
        return QStringLiteral("папка открыта только для чтения");
    case ENOSPC:
        return QStringLiteral("на диске не осталось места");
    case EDQUOT:
        return QStringLiteral("исчерпана квота на диске");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("такой папки нет");
    case EISDIR:
        return QStringLiteral("под этим именем уже есть папка");
    case ENAMETOOLONG:
        return QStringLiteral("слишком длинное имя");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

[[noreturn]] void fail(const QString &path, int error)
{
    throw Exception(QStringLiteral("Не удалось сохранить файл «%1»: %2").arg(path, reason(error)));
}

} // namespace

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
    // Qt tells these two apart from other faults only in English words.
    const QFileInfo target(path);
    if (target.isDir()) {
        fail(path, EISDIR);
    }
    if (!QFileInfo(target.absolutePath()).isDir()) {
        fail(path, ENOENT);
    }
    errno = 0;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        fail(path, errno ? errno : EACCES);
    }
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const int error = errno ? errno : EIO;
        file.cancelWriting();
        fail(path, error);
    }
    if (!file.commit()) {
        fail(path, errno ? errno : EIO);
    }
}
