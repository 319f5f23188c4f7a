// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QtGlobal>

// What the picture decoders take on, at most. A picture is decoded in the window's own
// thread at the moment it is shown, so the cost of the worst picture the data folder can hold
// is a freeze the user sees; these bounds keep it under half a second.
namespace PictureLimits {

// The most pixels of a canvas or of its first image. At this bound the dearest GIF the bounds
// admit (noise stored without compression, each pixel a code of its own, after as many clear
// codes as maxClearCodes() allows) is loaded and painted in the card page's box in 15-16 ms
// (median of 5, at most 17 ms) on the 2-core machine, in 15-26 ms while other builds kept it
// busy; 8-11 ms of that is the noise alone, and four of them, the triad page's row, take
// 45-65 ms. A card is 330 x 430 (141,900 pixels); the bound is 4.6 times that.
inline constexpr qint64 kMaxPixels = 640 * 1024;

// The most bytes of a GIF file read up to the end of its first image. At the pixel bound even
// the dearest compression takes 18 bits a pixel, about 1.5 MB; what a file holds before or
// around its image beyond this is refused rather than read.
inline constexpr qint64 kMaxGifBytes = 4 * 1024 * 1024;

// The most clear codes giflib may act on in the first image's compressed data. giflib resets
// its whole 4096-entry code table at each one, 0.35-0.5 µs here, whatever the pixels. Before
// this bound, 4 MB of nothing but clear codes ahead of one pixel held the window for 1.9 s at
// 9 bits a code, 12 s at 2 bits and 18 s at 1 bit, and a reset before every pixel at the pixel
// bound for 0.5 s (all measured while other builds ran). Encoders clear far less often: when
// their table is full (every few thousand codes), or, storing pixels without compression,
// every 2^n - 2 codes at minimum code size n (254 at 8). A picture may have 4,096 and one more
// for every 64 pixels: enough for storing without compression at code sizes 6 to 8 at any
// size, and at 5 up to 231,000 pixels (a card has 141,900). At the pixel bound that is 14,336
// clears, about 6 ms. One for every 32 pixels made the dearest picture above take 19-35 ms,
// one for every 16 pixels 34-52 ms, on the same busy machine.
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
