// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QImage>

// Decodes a JPEG stream held in memory with libjpeg. Any fault the library reports, a
// warning included (a truncated stream only warns), raises "JPEG error #<code>" with the
// library's message code.
namespace JpegDecoder {

struct Picture {
    QImage image;
    int components = 0; // colour components in the stream
};

Picture decode(const QByteArray &data);

} // namespace JpegDecoder
