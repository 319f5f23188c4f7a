// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "imaging/JpegDecoder.h"

#include "core/Exception.h"
#include "imaging/PictureLimits.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
// After jpeglib.h, which it relies on.
#include <jerror.h>

namespace {

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf escape;
    int warning;
};

// Where the decoded lines go; plain C so that nothing with a destructor lives in the frame
// that calls setjmp.
struct Output {
    unsigned char *(*start)(Output *self, int width, int height, int components);
    unsigned char *(*line)(Output *self, int y);
};

struct ImageOutput : Output {
    QImage image;
    int components = 0;
};

extern "C" void leave(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager *>(info->err)->escape, 1);
}

// Called between the passes over the stream: a progressive stream of too many scans stops.
extern "C" void progress(j_common_ptr info)
{
    const auto *decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->input_scan_number > PictureLimits::kMaxJpegScans) {
        info->err->msg_code = JERR_BAD_PROGRESSION;
        info->err->error_exit(info);
    }
}

extern "C" void note(j_common_ptr info, int level)
{
    auto *errors = reinterpret_cast<ErrorManager *>(info->err);
    if (level < 0 && errors->warning == 0) {
        errors->warning = info->err->msg_code;
    }
}

// Returns 0 on success, else the library's message code. The library's error exit jumps
// back here; only the decompressor is cleaned up after it, as the library requires.
int decodeInto(const unsigned char *data, unsigned long size, Output *output)
{
    jpeg_decompress_struct info;
    ErrorManager errors;
    jpeg_progress_mgr monitor{};
    monitor.progress_monitor = progress;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = leave;
    errors.base.emit_message = note;
    errors.warning = 0;
    if (setjmp(errors.escape)) {
        const int code = errors.base.msg_code;
        jpeg_destroy_decompress(&info);
        return code == 0 ? -1 : code;
    }
    jpeg_create_decompress(&info);
    info.progress = &monitor;
    jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);
    // The header's size is taken on trust by the library, which would allocate for it.
    if (qint64(info.image_width) * info.image_height > PictureLimits::kMaxPixels) {
        jpeg_destroy_decompress(&info);
        return JERR_IMAGE_TOO_BIG;
    }
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    if (!output->start(output, int(info.output_width), int(info.output_height),
                       info.num_components)) {
        jpeg_destroy_decompress(&info);
        return -1;
    }
    while (info.output_scanline < info.output_height && errors.warning == 0) {
        JSAMPROW row = output->line(output, int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    if (errors.warning == 0) {
        jpeg_finish_decompress(&info);
    }
    jpeg_destroy_decompress(&info);
    return errors.warning;
}

unsigned char *startImage(Output *self, int width, int height, int components)
{
    auto *out = static_cast<ImageOutput *>(self);
    out->image = QImage(width, height, QImage::Format_RGB888);
    out->components = components;
    return out->image.isNull() ? nullptr : out->image.bits();
}

unsigned char *imageLine(Output *self, int y)
{
    return static_cast<ImageOutput *>(self)->image.scanLine(y);
}

} // namespace

namespace JpegDecoder {

Picture decode(const QByteArray &data)
{
    ImageOutput output;
    output.start = startImage;
    output.line = imageLine;
    const int code = decodeInto(reinterpret_cast<const unsigned char *>(data.constData()),
                                static_cast<unsigned long>(data.size()), &output);
    if (code != 0) {
        throw Exception(QStringLiteral("JPEG error #%1").arg(code));
    }
    return {output.image, output.components};
}

} // namespace JpegDecoder
