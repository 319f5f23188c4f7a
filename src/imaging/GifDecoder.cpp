// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "imaging/GifDecoder.h"

#include "core/Exception.h"
#include "core/ReadOnlyFile.h"
#include "imaging/LzwScan.h"
#include "imaging/PictureLimits.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Feeds giflib from the open file through a buffer. The signature has already been read
// and checked by us, case-insensitively; giflib gets it back in the spelling it expects.
// An image's compressed data may be read ahead of giflib (see LzwScan); giflib then gets those
// bytes first, as if it read them from the file itself.
struct Source {
    ReadOnlyFile *file = nullptr;
    QByteArray signature;
    qsizetype signatureUsed = 0;
    std::array<char, 65536> buffer{};
    qint64 filled = 0;
    qint64 used = 0;
    qint64 taken = 0; // bytes taken from the file after the signature, by giflib or read ahead
    QByteArray ahead;
    qsizetype aheadUsed = 0;
    GifByteType lastDelivered = 0;
    bool endOfFile = false;
    bool atBound = false;
    bool overBudget = false; // giflib wanted more than the byte bound
    std::exception_ptr readError;
};

// Up to `wanted` bytes from the file; fewer at its end, on a read error or at the byte bound.
int take(Source &source, GifByteType *out, int wanted)
{
    int done = 0;
    while (done < wanted) {
        if (source.signatureUsed < source.signature.size()) {
            out[done++] = GifByteType(source.signature[source.signatureUsed++]);
            continue;
        }
        if (source.used == source.filled) {
            if (source.endOfFile || source.readError || source.atBound) {
                break;
            }
            // More than any picture within the pixel bound needs: refused, not read on.
            if (source.taken >= PictureLimits::kMaxGifBytes) {
                source.atBound = true;
                break;
            }
            try {
                source.filled = source.file->read(source.buffer.data(), source.buffer.size());
            } catch (...) {
                // No exception may cross giflib's C frames; it is rethrown once giflib returns.
                source.readError = std::current_exception();
                break;
            }
            source.used = 0;
            if (source.filled == 0) {
                source.endOfFile = true;
                break;
            }
        }
        const int n = int(qMin<qint64>(wanted - done, source.filled - source.used));
        std::memcpy(out + done, source.buffer.data() + source.used, size_t(n));
        source.used += n;
        source.taken += n;
        done += n;
    }
    return done;
}

int readFromSource(GifFileType *gif, GifByteType *out, int wanted)
{
    auto *source = static_cast<Source *>(gif->UserData);
    int done = int(qMin<qsizetype>(wanted, source->ahead.size() - source->aheadUsed));
    std::memcpy(out, source->ahead.constData() + source->aheadUsed, size_t(done));
    source->aheadUsed += done;
    if (done < wanted) {
        done += take(*source, out + done, wanted - done);
        if (source->atBound) {
            source->overBudget = true;
        }
    }
    if (done > 0) {
        source->lastDelivered = out[done - 1];
    }
    return done;
}

struct GifCloser {
    void operator()(GifFileType *gif) const
    {
        int ignored = 0;
        DGifCloseFile(gif, &ignored);
    }
};

class Decoding {
public:
    explicit Decoding(Source &source) : m_source(source) {}

    QImage run();

private:
    [[noreturn]] void fail(int code) const;
    void check(int result) const;
    void decodeFirstImage();
    void scanImageData(qint64 pixels);
    void skipImage();
    void clearAround(const QRect &image);
    static bool tooManyPixels(qint64 width, qint64 height)
    {
        return width * height > PictureLimits::kMaxPixels;
    }

    Source &m_source;
    std::unique_ptr<GifFileType, GifCloser> m_gif;
    QImage m_canvas;
    int m_transparent = NO_TRANSPARENT_COLOR;
};

void Decoding::fail(int code) const
{
    if (m_source.readError) {
        std::rethrow_exception(m_source.readError);
    }
    if (m_source.overBudget) {
        code = D_GIF_ERR_NOT_ENOUGH_MEM;
    }
    // A read that fails because the file ends is a truncated picture, not an I/O fault.
    if (code == D_GIF_ERR_READ_FAILED && m_source.endOfFile) {
        code = D_GIF_ERR_EOF_TOO_SOON;
    }
    const char *text = GifErrorString(code);
    throw Exception(QString::fromLatin1(text ? text : "Unknown GIF error"));
}

void Decoding::check(int result) const
{
    if (result == GIF_ERROR) {
        fail(m_gif->Error);
    }
}

QImage Decoding::run()
{
    int error = 0;
    m_gif.reset(DGifOpen(&m_source, readFromSource, &error));
    if (!m_gif) {
        fail(error);
    }
    if (tooManyPixels(m_gif->SWidth, m_gif->SHeight)) {
        fail(D_GIF_ERR_NOT_ENOUGH_MEM);
    }
    for (;;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        check(DGifGetRecordType(m_gif.get(), &type));
        if (type == TERMINATE_RECORD_TYPE) {
            break;
        }
        if (type == IMAGE_DESC_RECORD_TYPE) {
            check(DGifGetImageDesc(m_gif.get()));
            // Only the first image is shown: whatever follows it is left unread.
            decodeFirstImage();
            break;
        } else if (type == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType *block = nullptr;
            check(DGifGetExtension(m_gif.get(), &code, &block));
            if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4) {
                GraphicsControlBlock control{};
                if (DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK) {
                    m_transparent = control.TransparentColor;
                }
            }
            while (block) {
                check(DGifGetExtensionNext(m_gif.get(), &block));
            }
        } else {
            fail(D_GIF_ERR_WRONG_RECORD);
        }
    }
    return m_canvas;
}

void Decoding::decodeFirstImage()
{
    const GifImageDesc &desc = m_gif->Image;
    const qint64 width = desc.Width;
    const qint64 height = desc.Height;
    if (tooManyPixels(width, height)) {
        fail(D_GIF_ERR_NOT_ENOUGH_MEM);
    }
    // A file without a canvas size takes the extent of its first image.
    qint64 canvasWidth = m_gif->SWidth;
    qint64 canvasHeight = m_gif->SHeight;
    if (canvasWidth == 0 || canvasHeight == 0) {
        canvasWidth = desc.Left + width;
        canvasHeight = desc.Top + height;
        if (tooManyPixels(canvasWidth, canvasHeight)) {
            fail(D_GIF_ERR_NOT_ENOUGH_MEM);
        }
    }
    const ColorMapObject *colors = desc.ColorMap ? desc.ColorMap : m_gif->SColorMap;
    if (!colors || !colors->Colors) {
        fail(D_GIF_ERR_NO_COLOR_MAP);
    }
    if (width == 0 || height == 0) {
        skipImage();
    } else {
        scanImageData(width * height);
    }

    // Indices beyond the colour map, and the transparent one, draw nothing.
    std::array<QRgb, 256> palette{};
    for (int i = 0; i < qMin(colors->ColorCount, 256); ++i) {
        const GifColorType &c = colors->Colors[i];
        palette[size_t(i)] = qRgb(c.Red, c.Green, c.Blue);
    }
    if (m_transparent >= 0 && m_transparent < 256) {
        palette[size_t(m_transparent)] = 0;
    }

    // The canvas keeps the colour map's indices, a byte a pixel: a quarter of the picture in
    // full colour, and a page keeps its pictures as they are decoded. What the first image
    // leaves of the canvas takes an index that draws nothing; a map of 256 colours has none
    // when the file marks no colour transparent, and such a canvas is made full colour after.
    const auto clear = std::find(palette.begin(), palette.end(), QRgb(0));
    const bool covers =
        desc.Left == 0 && desc.Top == 0 && width >= canvasWidth && height >= canvasHeight;
    m_canvas = QImage(int(canvasWidth), int(canvasHeight), QImage::Format_Indexed8);
    if (m_canvas.isNull() && canvasWidth * canvasHeight > 0) {
        fail(D_GIF_ERR_NOT_ENOUGH_MEM);
    }
    m_canvas.setColorTable(QList<QRgb>(palette.begin(), palette.end()));
    m_canvas.fill(clear == palette.end() ? 0u : uint(clear - palette.begin()));
    if (width == 0 || height == 0) {
        return;
    }

    std::vector<GifPixelType> line(static_cast<size_t>(width));
    static constexpr int kPassStart[] = {0, 4, 2, 1};
    static constexpr int kPassStep[] = {8, 8, 4, 2};
    const int passes = desc.Interlace ? 4 : 1;
    const qint64 left = desc.Left;
    const qint64 first = qMax<qint64>(0, -left);
    const qint64 last = qMin<qint64>(width, canvasWidth - left);
    for (int pass = 0; pass < passes; ++pass) {
        const int start = desc.Interlace ? kPassStart[pass] : 0;
        const int step = desc.Interlace ? kPassStep[pass] : 1;
        for (qint64 row = start; row < height; row += step) {
            check(DGifGetLine(m_gif.get(), line.data(), int(width)));
            const qint64 y = desc.Top + row;
            if (y < 0 || y >= canvasHeight || first >= last) {
                continue;
            }
            // An index that draws nothing leaves the canvas as clear as it was.
            std::memcpy(m_canvas.scanLine(int(y)) + left + first, line.data() + first,
                        size_t(last - first));
        }
    }
    if (clear == palette.end() && !covers) {
        clearAround(QRect(int(desc.Left), int(desc.Top), int(width), int(height)));
    }
}

// A canvas whose map has no colour that draws nothing, in full colour, clear but where the
// first image lies.
void Decoding::clearAround(const QRect &image)
{
    m_canvas = m_canvas.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRect kept = image.intersected(m_canvas.rect());
    for (int y = 0; y < m_canvas.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(m_canvas.scanLine(y));
        for (int x = 0; x < m_canvas.width(); ++x) {
            if (!kept.contains(x, y)) {
                row[x] = 0;
            }
        }
    }
}

// Reads the image's compressed data ahead of giflib, block by block, until the scan has seen
// where giflib will stop, and refuses data that would have giflib reset its code table more
// often than the picture can need. giflib then gets the blocks read here before the rest.
void Decoding::scanImageData(qint64 pixels)
{
    // giflib has just read the minimum code size (0 to 8), the last byte before the blocks.
    LzwScan scan(m_source.lastDelivered, pixels);
    const qint64 allowed = PictureLimits::maxClearCodes(pixels);
    std::array<GifByteType, 255> block{};
    while (!scan.finished() && scan.clears() <= allowed) {
        GifByteType length = 0;
        if (take(m_source, &length, 1) != 1) {
            break;
        }
        m_source.ahead.append(char(length));
        // An empty block before the image is complete ends its data: giflib stops there.
        if (length == 0) {
            break;
        }
        const int got = take(m_source, block.data(), length);
        m_source.ahead.append(reinterpret_cast<const char *>(block.data()), got);
        // giflib uses no part of a block cut short.
        if (got < length) {
            break;
        }
        scan.feed(block.data(), length);
    }
    if (scan.clears() > allowed) {
        fail(D_GIF_ERR_IMAGE_DEFECT);
    }
}

void Decoding::skipImage()
{
    int codeSize = 0;
    GifByteType *block = nullptr;
    check(DGifGetCode(m_gif.get(), &codeSize, &block));
    while (block) {
        check(DGifGetCodeNext(m_gif.get(), &block));
    }
}

bool isGifSignature(const char *head)
{
    const auto lower = [](char c) { return char(c >= 'A' && c <= 'Z' ? c + 32 : c); };
    const bool gif = lower(head[0]) == 'g' && lower(head[1]) == 'i' && lower(head[2]) == 'f';
    const bool version =
        head[3] == '8' && (head[4] == '7' || head[4] == '9') && lower(head[5]) == 'a';
    return gif && version;
}

} // namespace

namespace GifDecoder {

QImage decode(ReadOnlyFile &file)
{
    char head[6] = {};
    const qint64 got = file.read(head, sizeof head);
    if (got == 0) {
        return {};
    }
    if (got < qint64(sizeof head) || !isGifSignature(head)) {
        throw Exception(QStringLiteral("Unknown GIF version"));
    }
    auto source = std::make_unique<Source>();
    source->file = &file;
    source->signature = QByteArray("GIF") + QByteArray(head + 3, 2) + 'a';
    return Decoding(*source).run();
}

} // namespace GifDecoder
