// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QRect>

// Writes small GIF files for tests with giflib's encoder.
namespace GifWriter {

struct Frame {
    QRect bounds;                // position and size on the canvas
    QList<quint8> pixels;        // one index per pixel, row by row (top to bottom)
    QList<QColor> localMap = {}; // empty: none
    bool interlaced = false;
    int transparent = -1; // written as a graphics control block when >= 0
};

struct Picture {
    int width = 0;
    int height = 0;
    QList<QColor> globalMap; // empty: none
    QList<Frame> frames;
    QByteArray comment = {}; // written before the frames when not empty
};

QByteArray write(const Picture &picture);

// One frame of one colour filling the canvas.
QByteArray solid(int width, int height, const QColor &colour);

// The pictures below are written by hand, code by code (giflib's encoder never writes such
// data). Each is one image filling its canvas, with a global map of 256 colours: index i is
// rampColour(i).
QRgb rampColour(int index);

// The colour index of pixel `pixel` in uncompressed(): noise, with nothing for LZW to gain.
quint8 noiseIndex(qint64 pixel);

// A reset of the code table before every pixel, pixel i having index i % 256: the dearest
// picture of its size to decode for giflib, which clears its whole table at every reset.
QByteArray worstCase(int width, int height);

// A 1 x 1 picture whose compressed data are `bytes` bytes of clear codes at the given minimum
// code size (0 to 8), followed by its one pixel (index 0).
QByteArray clearFlood(int minimumCodeSize, qsizetype bytes);

// Noise written without compression at minimum code size 8: `leadingClears` clear codes, then
// each pixel a code of its own (noiseIndex()), with a clear code before the first pixel and,
// when `codesPerClear` is above 0, after every `codesPerClear` pixels, as simple writers do to
// keep every code 9 bits wide (254 at most). Without those the codes grow to 12 bits.
// `trailingClears` clear codes follow the last pixel, where a decoder has stopped reading codes.
QByteArray uncompressed(int width, int height, qint64 codesPerClear, qint64 leadingClears = 0,
                        qint64 trailingClears = 0);

// The dearest picture of its size that the bounds admit (see PictureLimits): as many clear codes
// as they allow, ahead of noise written without compression. A code for every pixel, growing to
// 12 bits, makes it dearer to read, scan and decode than a picture of long repeated strings,
// which costs giflib more a pixel but comes in a few thousand codes.
QByteArray dearestAdmitted(int width, int height);

// A colour of its own for each card, so that a test can tell the pictures apart.
QColor cardColour(int n);

} // namespace GifWriter
