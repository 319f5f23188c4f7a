// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "toolkit/FilePath.h"

#include <QImage>
#include <QString>

// Loads a picture file with the decoder that its extension names. The result is the
// whole decoded picture; a null image is a picture with no image.
namespace PictureLoader {

QImage load(const FilePath &path);

// A JPEG picture built into the program (a Qt resource path).
QImage loadBuiltInJpeg(const QString &resource);

} // namespace PictureLoader
