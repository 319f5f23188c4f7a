// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// The JPEG decoder on good streams and on streams the library faults on.
#include "core/Exception.h"
#include "imaging/JpegDecoder.h"

#include <QBuffer>
#include <QFile>
#include <QtTest>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>
// jerror.h builds its enum of message codes from JMESSAGE lines.
#include <jerror.h>

namespace {

QByteArray jpegOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return bytes;
}

// A small progressive greyscale JPEG written by the library itself, by a scan script of our
// own: every AC coefficient in a band of its own, brought in `steps` successive bits (one
// DC scan, then 63 x steps).
QByteArray progressive(int steps)
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char *out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = 16;
    info.image_height = 16;
    info.input_components = 1;
    info.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&info);
    std::vector<jpeg_scan_info> scans{{1, {0, 0, 0, 0}, 0, 0, 0, 0}};
    for (int k = 1; k <= 63; ++k) {
        scans.push_back({1, {0, 0, 0, 0}, k, k, 0, steps - 1});
        for (int bit = steps - 1; bit > 0; --bit) {
            scans.push_back({1, {0, 0, 0, 0}, k, k, bit, bit - 1});
        }
    }
    info.scan_info = scans.data();
    info.num_scans = int(scans.size());
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(16);
    while (info.next_scanline < info.image_height) {
        for (int x = 0; x < 16; ++x) {
            row[size_t(x)] = JSAMPLE((x * 16 + int(info.next_scanline) * 7) % 256);
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    const QByteArray bytes(reinterpret_cast<const char *>(out), qsizetype(size));
    jpeg_destroy_compress(&info);
    std::free(out);
    return bytes;
}

// The same stream with another size declared in its frame header.
QByteArray declaring(QByteArray bytes, int width, int height)
{
    const qsizetype frame = bytes.indexOf("\xFF\xC0");
    bytes[frame + 5] = char(height >> 8);
    bytes[frame + 6] = char(height & 0xFF);
    bytes[frame + 7] = char(width >> 8);
    bytes[frame + 8] = char(width & 0xFF);
    return bytes;
}

QString failure(const QByteArray &bytes)
{
    try {
        JpegDecoder::decode(bytes);
    } catch (const Exception &e) {
        return e.message();
    }
    return {};
}

} // namespace

class JpegDecoderTest : public QObject {
    Q_OBJECT

private slots:
    void decodesColourPicture();
    void builtInPictures_data();
    void builtInPictures();
    void faults_data();
    void faults();
    void progressiveWithinItsBound();
};

void JpegDecoderTest::decodesColourPicture()
{
    QImage source(40, 30, QImage::Format_RGB32);
    source.fill(QColor(200, 40, 40));
    const JpegDecoder::Picture picture = JpegDecoder::decode(jpegOf(source));
    QCOMPARE(picture.image.size(), QSize(40, 30));
    QCOMPARE(picture.components, 3);
    const QColor centre = picture.image.pixelColor(20, 15);
    QVERIFY(qAbs(centre.red() - 200) < 8 && qAbs(centre.green() - 40) < 8);
}

void JpegDecoderTest::builtInPictures_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("size");
    QTest::newRow("portrait") << QStringLiteral(":/torival/portrait.jpg") << QSize(126, 198);
    QTest::newRow("About picture") << QStringLiteral(":/torival/about.jpg") << QSize(250, 374);
}

void JpegDecoderTest::builtInPictures()
{
    QFETCH(QString, resource);
    QFETCH(QSize, size);
    QFile file(resource);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Baseline JFIF: the APP0 "JFIF" segment first, a baseline frame header, no progressive one.
    QVERIFY(bytes.startsWith("\xFF\xD8\xFF\xE0"));
    QCOMPARE(bytes.mid(6, 5), QByteArray("JFIF\0", 5));
    QVERIFY(bytes.contains("\xFF\xC0"));
    QVERIFY(!bytes.contains("\xFF\xC2"));
    const JpegDecoder::Picture picture = JpegDecoder::decode(bytes);
    QCOMPARE(picture.image.size(), size);
    QCOMPARE(picture.components, 3);
}

void JpegDecoderTest::faults_data()
{
    // Enough picture that most of the file is scan data.
    QImage source(160, 160, QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            source.setPixel(x, y, qRgb(x * 3 % 256, y * 5 % 256, (x * y) % 256));
        }
    }
    const QByteArray good = jpegOf(source);

    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("code");
    QTest::newRow("empty") << QByteArray() << int(JERR_INPUT_EMPTY);
    QTest::newRow("not a JPEG") << QByteArray("GIF89a and so on") << int(JERR_NO_SOI);
    QTest::newRow("truncated in the scan") << good.left(good.size() * 3 / 4) << int(JWRN_JPEG_EOF);
    QTest::newRow("truncated before the scan") << good.left(200) << int(JERR_SOF_NO_SOS);
    // The declared size is refused before anything is allocated for it.
    QTest::newRow("declares 65500 x 65500")
        << declaring(good, 65500, 65500) << int(JERR_IMAGE_TOO_BIG);
    QTest::newRow("declares a row beyond the bound")
        << declaring(good, 1024, 641) << int(JERR_IMAGE_TOO_BIG);
    // 1 + 63 x 4 scans, each a pass over the whole picture.
    QTest::newRow("too many scans") << progressive(4) << int(JERR_BAD_PROGRESSION);
}

void JpegDecoderTest::progressiveWithinItsBound()
{
    // 1 + 63 scans.
    const JpegDecoder::Picture picture = JpegDecoder::decode(progressive(1));
    QCOMPARE(picture.image.size(), QSize(16, 16));
    QCOMPARE(picture.components, 1);
}

void JpegDecoderTest::faults()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, code);
    QCOMPARE(failure(bytes), QStringLiteral("JPEG error #%1").arg(code));
}

QTEST_MAIN(JpegDecoderTest)
#include "tst_jpegdecoder.moc"
