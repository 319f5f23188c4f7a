// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/FilePath.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <exception>

// Loads a picture file with the decoder that its extension names. The result is the
// whole decoded picture; a null image is a picture with no image.
namespace PictureLoader {

QImage load(const FilePath &path);

// One file's outcome: its picture, or the error that stopped its decode.
struct Loaded {
    QImage picture;
    std::exception_ptr error;
};
// Decodes the files side by side on the machine's cores and returns when all are done, in
// the files' order: a page that shows many pictures at once waits for the dearest, not for
// their sum. With a `bound`, a picture larger than it comes resampled within it, its
// proportions kept, in the decoding thread: pictures for small boxes.
QList<Loaded> loadAll(const QList<FilePath> &paths, const QSize &bound = {});

// A JPEG picture built into the program (a Qt resource path).
QImage loadBuiltInJpeg(const QString &resource);

} // namespace PictureLoader
