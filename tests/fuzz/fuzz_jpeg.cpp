// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// The JPEG decoder on any bytes. What must hold: a picture that decodes is within the pixel
// bound and has at least one pixel; anything else is refused with "JPEG error #<code>"; and
// either takes at most a fourth of the half second a pick may cost, since the triad page shows
// four pictures at one pick.
#include "FuzzCheck.h"

#include "core/Exception.h"
#include "imaging/JpegDecoder.h"
#include "imaging/PictureLimits.h"

#include <QRegularExpression>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto decode = [&bytes] {
        try {
            const JpegDecoder::Picture picture = JpegDecoder::decode(bytes);
            FUZZ_CHECK(!picture.image.isNull());
            FUZZ_CHECK(qint64(picture.image.width()) * picture.image.height() <=
                       PictureLimits::kMaxPixels);
        } catch (const Exception &e) {
            static const QRegularExpression message(QStringLiteral("^JPEG error #-?[0-9]+$"));
            FUZZ_CHECK(message.match(e.message()).hasMatch());
        }
    };
    FUZZ_CHECK_COST(125, decode);
    return 0;
}
