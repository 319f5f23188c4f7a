// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QtGlobal>

// A cheap pass over a GIF image's compressed data, made before giflib decodes it, that tells
// what giflib will spend on it beyond its pixels. giflib resets its whole 4096-entry code
// table at every clear code, so a stream of clear codes costs far more than the pixels it
// gives. The pass reads the codes with giflib's own widths (the width grows with the running
// code up to 12 bits and falls back at a clear) and counts the clear codes up to the point
// where giflib has stopped at the latest: the end code, the end of the data, or the code that
// brings the other codes to the image's count of pixels (each gives at least one pixel, so
// giflib has the whole image by then). It never counts fewer clears than giflib acts on.
class LzwScan {
public:
    // `minimumCodeSize` is the byte that starts the image data (0 to 8); `pixels` is the
    // image's width times its height.
    LzwScan(int minimumCodeSize, qint64 pixels);

    // Takes the bytes of the next data sub-block (without its length byte). Returns whether
    // more would change the count: false once giflib would have stopped.
    bool feed(const uchar *data, int size);

    qint64 clears() const { return m_clears; }
    bool finished() const { return m_finished; }

private:
    void restart();
    void take(int code);

    int m_minimumCodeSize;
    int m_clearCode;
    qint64 m_pixels;
    qint64 m_imageCodes = 0; // codes other than clear and end: each gives a pixel at least
    qint64 m_clears = 0;
    bool m_finished = false;
    int m_runningCode = 0; // giflib's RunningCode: the next table entry plus two
    int m_codeBits = 0;
    int m_codeLimit = 0; // giflib's MaxCode1: widen when the running code passes it
    quint32 m_bits = 0;
    int m_bitCount = 0;
};
