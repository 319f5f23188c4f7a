// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// The JPEG decoder on good streams and on streams the library faults on.
#include "toolkit/Exception.h"
#include "toolkit/JpegDecoder.h"

#include <QBuffer>
#include <QFile>
#include <QtTest>

#include <cstdio>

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
}

void JpegDecoderTest::faults()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, code);
    QCOMPARE(failure(bytes), QStringLiteral("JPEG error #%1").arg(code));
}

QTEST_MAIN(JpegDecoderTest)
#include "tst_jpegdecoder.moc"
