// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QtGlobal>

// What the picture decoders take on, at most. A picture is decoded in the window's own
// thread at the moment it is shown, so the cost of the worst picture the data folder can hold
// is a freeze the user sees; these bounds keep it under half a second.
namespace PictureLimits {

// The most pixels of a canvas or of its first image. The dearest GIF there is, a code-table
// reset before every pixel, decodes here at about 0.44 µs a pixel (2-core machine; 1024 x 1024
// took 450 ms): at this bound it takes about 0.3 s, which leaves room for a slower moment of
// the machine and the paint. A card is 330 x 430 (141,900 pixels); the bound is 4.6 times that.
inline constexpr qint64 kMaxPixels = 640 * 1024;

// The most bytes of a GIF file read up to the end of its first image. At the pixel bound even
// the dearest compression takes 18 bits a pixel, about 1.5 MB; what a file holds before or
// around its image beyond this is refused rather than read.
inline constexpr qint64 kMaxGifBytes = 4 * 1024 * 1024;

// The most clear codes giflib may meet in the first image's compressed data before the image
// is complete. giflib resets its whole code table at each one (PLACEHOLDER).
inline constexpr qint64 kClearCodesFree = 4096;
inline constexpr qint64 kPixelsPerClearCode = 64;

constexpr qint64 maxClearCodes(qint64 pixels)
{
    return kClearCodesFree + pixels / kPixelsPerClearCode;
}

// The most scans of a progressive JPEG: each scan passes over the whole picture again, and
// an ordinary file has about ten.
inline constexpr int kMaxJpegScans = 100;

} // namespace PictureLimits
