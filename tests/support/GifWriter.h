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

// The dearest picture of its size to decode: one image whose compressed data resets the
// code table before every pixel (giflib's encoder never writes that; this is written by hand).
QByteArray worstCase(int width, int height);

// A colour of its own for each card, so that a test can tell the pictures apart.
QColor cardColour(int n);

} // namespace GifWriter
