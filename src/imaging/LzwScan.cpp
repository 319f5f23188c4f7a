// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "imaging/LzwScan.h"

namespace {

constexpr int kMaxCodeBits = 12;
// The running code stops growing here: the table is full and the width stays at 12 bits.
constexpr int kRunningCodeCap = (1 << kMaxCodeBits) + 1;

} // namespace

LzwScan::LzwScan(int minimumCodeSize, qint64 pixels)
    : m_minimumCodeSize(minimumCodeSize), m_clearCode(1 << minimumCodeSize), m_pixels(pixels)
{
    restart();
    m_finished = m_pixels <= 0;
}

void LzwScan::restart()
{
    m_runningCode = m_clearCode + 2;
    m_codeBits = m_minimumCodeSize + 1;
    m_codeLimit = 1 << m_codeBits;
}

bool LzwScan::feed(const uchar *data, int size)
{
    for (int i = 0; i < size && !m_finished; ++i) {
        m_bits |= quint32(data[i]) << m_bitCount;
        m_bitCount += 8;
        while (m_bitCount >= m_codeBits && !m_finished) {
            const int code = int(m_bits & ((1u << m_codeBits) - 1));
            m_bits >>= m_codeBits;
            m_bitCount -= m_codeBits;
            take(code);
        }
    }
    return !m_finished;
}

void LzwScan::take(int code)
{
    if (code == m_clearCode) {
        ++m_clears;
        restart();
        return;
    }
    // giflib takes the end code as a picture that ends too soon, and stops.
    if (code == m_clearCode + 1 || ++m_imageCodes >= m_pixels) {
        m_finished = true;
        return;
    }
    if (m_runningCode < kRunningCodeCap && ++m_runningCode > m_codeLimit &&
        m_codeBits < kMaxCodeBits) {
        m_codeLimit <<= 1;
        ++m_codeBits;
    }
}
