// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "support/GifWriter.h"

#include "imaging/PictureLimits.h"

#include <gif_lib.h>

#include <vector>

namespace {

// Builds GIF files in memory by two routes. write() gives maps, frames and rows to giflib's
// encoder, whose output comes back through toBuffer(). worstCase(), clearFlood() and
// uncompressed() choose each LZW code themselves, pack them with Codes and let withData() put the
// header, colour map and data blocks around them. Codes must change its width exactly when the
// decoder does, or every later code is misread. withData() also ends the code stream, so a Codes
// object serves for one file.
int toBuffer(GifFileType *gif, const GifByteType *data, int size)
{
    static_cast<QByteArray *>(gif->UserData)->append(reinterpret_cast<const char *>(data), size);
    return size;
}

ColorMapObject *makeMap(const QList<QColor> &colours)
{
    if (colours.isEmpty()) {
        return nullptr;
    }
    // GifMakeMapObject() takes only a power of two: 5 colours make a map of 8 whose last three
    // entries are black, and a single colour a map of 2. The caller frees the map.
    int size = 2;
    while (size < colours.size()) {
        size *= 2;
    }
    std::vector<GifColorType> entries(size_t(size), GifColorType{0, 0, 0});
    for (qsizetype i = 0; i < colours.size(); ++i) {
        entries[size_t(i)] = {GifByteType(colours[i].red()), GifByteType(colours[i].green()),
                              GifByteType(colours[i].blue())};
    }
    return GifMakeMapObject(size, entries.data());
}

void ok(int result, GifFileType *gif)
{
    if (result != GIF_OK) {
        qFatal("GIF writer: %s", GifErrorString(gif->Error));
    }
}

// Rows in the order the file stores them: pass by pass for an interlaced frame.
std::vector<int> rowOrder(int height, bool interlaced)
{
    std::vector<int> rows;
    if (!interlaced) {
        for (int y = 0; y < height; ++y) {
            rows.push_back(y);
        }
        return rows;
    }
    // A height of 10 gives 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9. Each row comes up once.
    const int start[] = {0, 4, 2, 1};
    const int step[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass) {
        for (int y = start[pass]; y < height; y += step[pass]) {
            rows.push_back(y);
        }
    }
    return rows;
}

// LZW codes packed as giflib's decoder reads them: the width starts one bit above the minimum
// code size, grows when the running code passes a power of two (up to 12 bits) and falls back
// at a clear code.
class Codes {
public:
    explicit Codes(int minimumCodeSize) : m_minimumCodeSize(minimumCodeSize) { restart(); }

    int minimumCodeSize() const { return m_minimumCodeSize; }
    int clear() const { return 1 << m_minimumCodeSize; }
    qsizetype size() const { return m_data.size(); }

    void put(int code)
    {
        // Codes are packed from the lowest bit up, a new one above the bits still waiting. At most
        // 7 bits wait and a code has at most 12, so 32 bits are ample.
        m_pending |= quint32(code) << m_pendingBits;
        m_pendingBits += m_bits;
        while (m_pendingBits >= 8) {
            m_data.append(char(m_pending & 0xFF));
            m_pending >>= 8;
            m_pendingBits -= 8;
        }
        if (code == clear()) {
            // The clear code itself has gone out at the old width; only the code after it is back
            // at the starting width.
            restart();
        } else if (m_running < 4097 && ++m_running > m_limit && m_bits < 12) {
            // At minimum code size 8 the count starts at 258 and the limit at 512, so the 255th
            // code after a clear takes it to 513 and the next code has 10 bits. At 12 bits the
            // width stays until a clear.
            m_limit <<= 1;
            ++m_bits;
        }
    }

    // The end code and the last bits.
    QByteArray finish()
    {
        put(clear() + 1);
        // The bits left over go out as one last byte, its upper bits zero.
        if (m_pendingBits > 0) {
            m_data.append(char(m_pending & 0xFF));
        }
        m_pending = 0;
        m_pendingBits = 0;
        return m_data;
    }

private:
    void restart()
    {
        // The clear code and the end code take the two numbers after the colours: at size 8 they
        // are 256 and 257, and counting starts at 258.
        m_running = clear() + 2;
        m_bits = m_minimumCodeSize + 1;
        m_limit = 1 << m_bits;
    }

    int m_minimumCodeSize;
    int m_running = 0;
    int m_bits = 0;
    int m_limit = 0;
    quint32 m_pending = 0;
    int m_pendingBits = 0;
    QByteArray m_data;
};

// One image filling the canvas, with the 256 colours of rampColour(), written from its codes.
QByteArray withData(int width, int height, Codes &codes)
{
    QByteArray bytes("GIF89a");
    const auto word = [&](int value) {
        // GIF stores numbers low byte first: 300 becomes 0x2C, 0x01.
        bytes.append(char(value & 0xFF));
        bytes.append(char((value >> 8) & 0xFF));
    };
    word(width);
    word(height);
    bytes.append(char(0xF7)); // a global map of 256 colours
    bytes.append(char(0));
    bytes.append(char(0));
    for (int i = 0; i < 256; ++i) {
        const QRgb colour = GifWriter::rampColour(i);
        bytes.append(char(qRed(colour)));
        bytes.append(char(qGreen(colour)));
        bytes.append(char(qBlue(colour)));
    }
    bytes.append(',');
    word(0);
    word(0);
    word(width);
    word(height);
    // No local map and no interlacing, so the rows lie from top to bottom.
    bytes.append(char(0));
    bytes.append(char(codes.minimumCodeSize()));
    const QByteArray data = codes.finish();
    // A block's length has to fit in one byte: 600 bytes of data go out as blocks of 255, 255 and
    // 90. The zero byte after the loop ends the chain.
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        bytes.append(char(block.size()));
        bytes.append(block);
    }
    bytes.append(char(0));
    bytes.append(';');
    return bytes;
}

} // namespace

namespace GifWriter {

QByteArray write(const Picture &picture)
{
    QByteArray bytes;
    int error = 0;
    GifFileType *gif = EGifOpen(&bytes, toBuffer, &error);
    // True selects GIF89a, the version that knows comments and graphics control blocks.
    EGifSetGifVersion(gif, true);
    ColorMapObject *global = makeMap(picture.globalMap);
    ok(EGifPutScreenDesc(gif, picture.width, picture.height, 8, 0, global), gif);
    if (!picture.comment.isEmpty()) {
        ok(EGifPutComment(gif, picture.comment.constData()), gif);
    }
    for (const Frame &frame : picture.frames) {
        // The control block applies to the image that follows it, so it has to be written before
        // the image's descriptor.
        if (frame.transparent >= 0) {
            GraphicsControlBlock control{};
            control.TransparentColor = frame.transparent;
            GifByteType block[4];
            const size_t length = EGifGCBToExtension(&control, block);
            ok(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), block), gif);
        }
        ColorMapObject *local = makeMap(frame.localMap);
        const QRect &b = frame.bounds;
        ok(EGifPutImageDesc(gif, b.x(), b.y(), b.width(), b.height(), frame.interlaced, local),
           gif);
        std::vector<GifPixelType> line(size_t(b.width()));
        for (int y : rowOrder(b.height(), frame.interlaced)) {
            for (int x = 0; x < b.width(); ++x) {
                // y is the row in the picture, whatever its turn in the file. The frame must hold
                // width times height indices.
                line[size_t(x)] = frame.pixels.at(qsizetype(y) * b.width() + x);
            }
            ok(EGifPutLine(gif, line.data(), b.width()), gif);
        }
        // giflib has made its own copy of the map. Null, for a frame without one, is accepted
        // here.
        GifFreeMapObject(local);
    }
    GifFreeMapObject(global);
    // Closing writes the file's trailer, so the bytes are complete only after this.
    EGifCloseFile(gif, &error);
    return bytes;
}

QByteArray solid(int width, int height, const QColor &colour)
{
    Frame frame;
    frame.bounds = QRect(0, 0, width, height);
    frame.pixels = QList<quint8>(qsizetype(width) * height, 0);
    // Every pixel is index 0, the colour asked for; white only fills the second entry of the
    // smallest map.
    return write({width, height, {colour, Qt::white}, {frame}});
}

QColor cardColour(int n)
{
    // 47 and 360 share no factor, so a hue comes back only after 360 cards. Card 1 has hue 47 and
    // value 150, card 8 hue 16 and value 120.
    return QColor::fromHsv((n * 47) % 360, 200, 120 + (n % 4) * 30);
}

QRgb rampColour(int index)
{
    return qRgb(index, 255 - index, index / 2);
}

quint8 noiseIndex(qint64 pixel)
{
    // The top byte of two linear congruential steps from the pixel's number: no pattern that
    // an encoder could use.
    const quint64 state = quint64(pixel + 1) * 6364136223846793005ULL + 1442695040888963407ULL;
    // The arithmetic wraps at 64 bits, and a pixel's index is the same in every run.
    return quint8((state * 6364136223846793005ULL + 1) >> 56);
}

QByteArray worstCase(int width, int height)
{
    Codes codes(8);
    const qint64 pixels = qint64(width) * height;
    for (qint64 i = 0; i < pixels; ++i) {
        // Each pixel costs two codes of 9 bits, as the clear keeps the width from growing: four
        // pixels fill 9 bytes.
        codes.put(codes.clear());
        codes.put(int(i % 256));
    }
    return withData(width, height, codes);
}

QByteArray clearFlood(int minimumCodeSize, qsizetype bytes)
{
    Codes codes(minimumCodeSize);
    // size() counts whole bytes only: at minimum code size 8, 9 bytes take 8 clear codes of 9
    // bits.
    while (codes.size() < bytes) {
        codes.put(codes.clear());
    }
    // At minimum code size 0 this code also widens the next from 1 bit to 2, which the end code,
    // 2, needs.
    codes.put(0);
    return withData(1, 1, codes);
}

QByteArray uncompressed(int width, int height, qint64 codesPerClear, qint64 leadingClears,
                        qint64 trailingClears)
{
    Codes codes(8);
    for (qint64 i = 0; i < leadingClears; ++i) {
        codes.put(codes.clear());
    }
    const qint64 pixels = qint64(width) * height;
    for (qint64 i = 0; i < pixels; ++i) {
        // With 254 codes per clear, clears stand before pixels 0, 254, 508 and so on. The test for
        // above 0 also keeps the remainder from dividing by zero.
        if (i == 0 || (codesPerClear > 0 && i % codesPerClear == 0)) {
            codes.put(codes.clear());
        }
        codes.put(noiseIndex(i));
    }
    for (qint64 i = 0; i < trailingClears; ++i) {
        codes.put(codes.clear());
    }
    return withData(width, height, codes);
}

// If the bound were 1000 clear codes, 999 would lead and uncompressed() would add the last.
QByteArray dearestAdmitted(int width, int height)
{
    // The clear before the first pixel is one of those the bound counts.
    return uncompressed(width, height, 0, PictureLimits::maxClearCodes(qint64(width) * height) - 1);
}

} // namespace GifWriter
