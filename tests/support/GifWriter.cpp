// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "support/GifWriter.h"

#include <gif_lib.h>

#include <vector>

namespace {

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
    const int start[] = {0, 4, 2, 1};
    const int step[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass) {
        for (int y = start[pass]; y < height; y += step[pass]) {
            rows.push_back(y);
        }
    }
    return rows;
}

} // namespace

namespace GifWriter {

QByteArray write(const Picture &picture)
{
    QByteArray bytes;
    int error = 0;
    GifFileType *gif = EGifOpen(&bytes, toBuffer, &error);
    EGifSetGifVersion(gif, true);
    ColorMapObject *global = makeMap(picture.globalMap);
    ok(EGifPutScreenDesc(gif, picture.width, picture.height, 8, 0, global), gif);
    if (!picture.comment.isEmpty()) {
        ok(EGifPutComment(gif, picture.comment.constData()), gif);
    }
    for (const Frame &frame : picture.frames) {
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
                line[size_t(x)] = frame.pixels.at(qsizetype(y) * b.width() + x);
            }
            ok(EGifPutLine(gif, line.data(), b.width()), gif);
        }
        GifFreeMapObject(local);
    }
    GifFreeMapObject(global);
    EGifCloseFile(gif, &error);
    return bytes;
}

QByteArray solid(int width, int height, const QColor &colour)
{
    Frame frame;
    frame.bounds = QRect(0, 0, width, height);
    frame.pixels = QList<quint8>(qsizetype(width) * height, 0);
    return write({width, height, {colour, Qt::white}, {frame}});
}

QColor cardColour(int n)
{
    return QColor::fromHsv((n * 47) % 360, 200, 120 + (n % 4) * 30);
}

QByteArray worstCase(int width, int height)
{
    QByteArray bytes("GIF89a");
    const auto word = [&](int value) {
        bytes.append(char(value & 0xFF));
        bytes.append(char((value >> 8) & 0xFF));
    };
    word(width);
    word(height);
    bytes.append(char(0xF7)); // a global map of 256 colours
    bytes.append(char(0));
    bytes.append(char(0));
    for (int i = 0; i < 256; ++i) {
        bytes.append(char(i));
        bytes.append(char(255 - i));
        bytes.append(char(i / 2));
    }
    bytes.append(',');
    word(0);
    word(0);
    word(width);
    word(height);
    bytes.append(char(0));

    // Codes of 9 bits: after a clear code (256) the table is empty and the width stays 9.
    constexpr int kMinimumCodeSize = 8;
    constexpr int kClear = 256;
    constexpr int kEnd = 257;
    bytes.append(char(kMinimumCodeSize));
    QByteArray data;
    quint32 pending = 0;
    int bits = 0;
    const auto put = [&](int code) {
        pending |= quint32(code) << bits;
        bits += 9;
        while (bits >= 8) {
            data.append(char(pending & 0xFF));
            pending >>= 8;
            bits -= 8;
        }
    };
    const qint64 pixels = qint64(width) * height;
    for (qint64 i = 0; i < pixels; ++i) {
        put(kClear);
        put(int(i % 256));
    }
    put(kEnd);
    if (bits > 0) {
        data.append(char(pending & 0xFF));
    }
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        bytes.append(char(block.size()));
        bytes.append(block);
    }
    bytes.append(char(0));
    bytes.append(';');
    return bytes;
}

} // namespace GifWriter
