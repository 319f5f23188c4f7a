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

} // namespace GifWriter
