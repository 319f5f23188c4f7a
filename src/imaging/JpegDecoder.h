// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QImage>

// Decodes a JPEG stream held in memory with libjpeg. Any fault the library reports, a
// warning included (a truncated stream only warns), raises "JPEG error #<code>" with the
// library's message code. A declared size beyond the pixel bound is refused as "image too
// big" before anything is allocated for it, and a progressive stream of more scans than its
// bound as "bad progression" when it gets there (see PictureLimits).
namespace JpegDecoder {

struct Picture {
    QImage image;
    int components = 0; // colour components in the stream
};

Picture decode(const QByteArray &data);

} // namespace JpegDecoder
