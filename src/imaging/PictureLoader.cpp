// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "imaging/PictureLoader.h"

#include "core/Exception.h"
#include "core/ReadOnlyFile.h"
#include "imaging/GifDecoder.h"
#include "imaging/JpegDecoder.h"

#include <QFile>
#include <QtConcurrent/QtConcurrentMap>

#include <array>

#include <malloc.h>

namespace {

struct Format {
    const char *extension;
    QImage (*decode)(ReadOnlyFile &);
};

constexpr std::array kFormats = {
    Format{"gif", GifDecoder::decode},
};

const Format *formatFor(const QString &extension)
{
    for (const Format &format : kFormats) {
        if (extension.compare(QLatin1String(format.extension), Qt::CaseInsensitive) == 0) {
            return &format;
        }
    }
    return nullptr;
}

QString extensionOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot > slash ? path.mid(dot + 1) : QString();
}

} // namespace

namespace PictureLoader {

QImage load(const FilePath &path)
{
    const QString extension = extensionOf(path.readable());
    const Format *format = formatFor(extension);
    if (!format) {
        throw Exception(QStringLiteral("Unknown picture file extension (.%1)").arg(extension));
    }
    ReadOnlyFile file(path);
    return format->decode(file);
}

QList<Loaded> loadAll(const QList<FilePath> &paths)
{
    QList<Loaded> loaded(paths.size());
    QList<qsizetype> indexes(paths.size());
    for (qsizetype i = 0; i < indexes.size(); ++i) {
        indexes[i] = i;
    }
    QtConcurrent::blockingMap(indexes, [&](qsizetype i) {
        try {
            loaded[i].picture = load(paths.at(i));
        } catch (...) {
            loaded[i].error = std::current_exception();
        }
    });
    // What the decoders freed in the pool's threads stays with those threads' heaps, which the
    // C library does not hand back by itself: a few decodes of large pictures would otherwise
    // keep megabytes the program no longer uses.
    malloc_trim(0);
    return loaded;
}

QImage loadBuiltInJpeg(const QString &resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) {
        throw Exception(
            QStringLiteral("Cannot open file \"%1\". %2").arg(resource, file.errorString()));
    }
    return JpegDecoder::decode(file.readAll()).image;
}

} // namespace PictureLoader
