// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "imaging/PictureLoader.h"

#include "core/Exception.h"
#include "core/ReadOnlyFile.h"
#include "imaging/GifDecoder.h"
#include "imaging/JpegDecoder.h"

#include <QFile>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <array>
#include <atomic>

#include <malloc.h>

namespace {

struct Format {
    const char *extension;
    QImage (*decode)(ReadOnlyFile &);
};

constexpr std::array kFormats = {
    Format{"gif", GifDecoder::decode},
};

// At most this many files are decoded at once, each in a thread of its own. While it decodes,
// a picture holds its file's compressed image and its canvas, some 2 to 3 MB for the dearest
// the bounds admit, and the C library keeps what a thread has freed at the top of that
// thread's own heap, which malloc_trim does not hand back: four threads keep that near 10 MB
// on a machine of any number of cores, and a page of nine such pictures still waits for three
// decodes, not nine.
constexpr int kLanes = 4;

// The decoders' own threads, so that no more than kLanes heaps ever hold what they freed.
class DecoderPool : public QThreadPool {
public:
    DecoderPool() { setMaxThreadCount(kLanes); }
};
Q_GLOBAL_STATIC(DecoderPool, decoderPool)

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

QList<Loaded> loadAll(const QList<FilePath> &paths, const QSize &bound)
{
    QList<Loaded> loaded(paths.size());
    // Each lane takes the next file still waiting until none is left.
    QList<int> lanes(std::min<qsizetype>(kLanes, paths.size()));
    std::atomic<qsizetype> next{0};
    QtConcurrent::blockingMap(decoderPool(), lanes, [&](int) {
        for (qsizetype i = next++; i < paths.size(); i = next++) {
            try {
                QImage picture = load(paths.at(i));
                if (!bound.isEmpty() &&
                    (picture.width() > bound.width() || picture.height() > bound.height())) {
                    // A smooth resample works in full colour, four bytes a pixel: a picture
                    // far larger than the bound is first brought to twice it as it is (a GIF
                    // stays indices), so that no thread's heap keeps megabytes of a buffer.
                    const QSize twice = bound * 2;
                    if (picture.width() > twice.width() || picture.height() > twice.height()) {
                        picture =
                            picture.scaled(twice, Qt::KeepAspectRatio, Qt::FastTransformation);
                    }
                    picture = picture.scaled(bound, Qt::KeepAspectRatio, Qt::SmoothTransformation);
                }
                loaded[i].picture = std::move(picture);
            } catch (...) {
                loaded[i].error = std::current_exception();
            }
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
