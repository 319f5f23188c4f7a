// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>

class ReadOnlyFile;

// The GIF decoder: reads a whole GIF file and gives its first image as a still picture
// on the file's canvas. A 0-byte file is a picture with no image (a null QImage).
namespace GifDecoder {

// A canvas or first image larger than this is refused before anything is allocated.
inline constexpr qint64 kMaxPixels = 16 * 1024 * 1024;

QImage decode(ReadOnlyFile &file);

} // namespace GifDecoder
