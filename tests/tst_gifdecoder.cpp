// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// The GIF decoder on pictures that stretch giflib's guarantees: frames, interlacing,
// colour maps, transparency, images that do not fit their canvas, and compressed data that
// would cost giflib far more than its pixels.
#include "support/DataFolder.h"
#include "support/ErrorRecorder.h"
#include "support/GifWriter.h"

#include "core/Exception.h"
#include "imaging/GifDecoder.h"
#include "imaging/PictureLimits.h"
#include "imaging/PictureLoader.h"
#include "toolkit/TApplication.h"
#include "toolkit/TImage.h"

#include <QElapsedTimer>
#include <QtTest>

using GifWriter::Frame;
using GifWriter::Picture;

namespace {

// The parentheses matter: they pick QList's count-and-value constructor, whereas braces would be
// read as a list of two elements.
QList<quint8> filled(int count, quint8 index)
{
    return QList<quint8>(count, index);
}

// QColor::rgb() sets alpha to 255, so comparing a pixel with this value checks that it is opaque
// as well as its colour.
QRgb rgb(Qt::GlobalColor c)
{
    return QColor(c).rgb();
}

} // namespace

// Qt Test runs the private slots in the order declared here, and a slot whose name ends in _data
// supplies the rows for the slot named without it. The helpers are plain private methods, so they
// are not run as tests.
class GifDecoderTest : public QObject {
    Q_OBJECT

private slots:
    void decodesCanvasAndColours();
    void firstFrameOfAnAnimation();
    void interlacedRowsLandInPlace();
    void localMapWinsOverGlobal();
    void transparentIndexDrawsNothing();
    void imagesAreClippedToTheCanvas_data();
    void imagesAreClippedToTheCanvas();
    void canvasWithoutSizeTakesTheImage();
    void noColourMapIsRefused();
    void absurdSizesAreRefused_data();
    void absurdSizesAreRefused();
    void signatureIgnoresLetterCase();
    void boundOfPixels_data();
    void boundOfPixels();
    void nothingAfterTheFirstImageIsRead_data();
    void nothingAfterTheFirstImageIsRead();
    void boundOfBytesBeforeTheImage();
    void dearestCompressionDecodes();
    void boundOfClearCodes_data();
    void boundOfClearCodes();

private:
    QImage decode(const QByteArray &bytes);
    QString failure(const QByteArray &bytes);

    // Shared by the tests, which write t.gif in it over and over; each write has to come right
    // before the load that depends on it.
    DataFolder m_folder;
};

// Goes through a real file and PictureLoader rather than calling the decoder directly. An
// exception from the loader passes to the caller, so tests that expect a refusal call failure()
// instead.
QImage GifDecoderTest::decode(const QByteArray &bytes)
{
    m_folder.write(QStringLiteral("t.gif"), bytes);
    return PictureLoader::load(m_folder.file(QStringLiteral("t.gif")));
}

// Gives the message of the Exception that decode() throws, or an empty string when the picture
// loads. A picture accepted by mistake therefore fails the comparison with the expected message.
QString GifDecoderTest::failure(const QByteArray &bytes)
{
    try {
        decode(bytes);
    } catch (const Exception &e) {
        return e.message();
    }
    return {};
}

void GifDecoderTest::decodesCanvasAndColours()
{
    Frame frame{QRect(0, 0, 3, 2), {0, 1, 2, 2, 1, 0}};
    const QImage image = decode(GifWriter::write({3, 2, {Qt::red, Qt::green, Qt::blue}, {frame}}));
    QCOMPARE(image.size(), QSize(3, 2));
    QCOMPARE(image.pixel(0, 0), rgb(Qt::red));
    QCOMPARE(image.pixel(1, 0), rgb(Qt::green));
    QCOMPARE(image.pixel(2, 0), rgb(Qt::blue));
    QCOMPARE(image.pixel(0, 1), rgb(Qt::blue));
    QCOMPARE(image.pixel(2, 1), rgb(Qt::red));
}

void GifDecoderTest::firstFrameOfAnAnimation()
{
    Frame first{QRect(0, 0, 4, 4), filled(16, 0)};
    Frame second{QRect(0, 0, 4, 4), filled(16, 1)};
    const QImage image = decode(GifWriter::write({4, 4, {Qt::red, Qt::blue}, {first, second}}));
    QCOMPARE(image.pixel(3, 3), rgb(Qt::red));
}

void GifDecoderTest::interlacedRowsLandInPlace()
{
    // Row y has colour y % 4, so any row put in the wrong place shows.
    const int height = 19;
    Frame frame{QRect(0, 0, 2, height), {}};
    for (int y = 0; y < height; ++y) {
        frame.pixels << quint8(y % 4) << quint8(y % 4);
    }
    // GIF interlacing stores rows 0, 8, 16, then 4, 12, then 2, 6, 10 and so on, then the odd
    // ones. Read straight down, the second stored row (8, colour 0) would land on row 1, which
    // must have colour 1.
    frame.interlaced = true;
    const QList<QColor> map{Qt::red, Qt::green, Qt::blue, Qt::yellow};
    const QImage image = decode(GifWriter::write({2, height, map, {frame}}));
    for (int y = 0; y < height; ++y) {
        QCOMPARE(image.pixel(1, y), map[y % 4].rgb());
    }
}

void GifDecoderTest::localMapWinsOverGlobal()
{
    Frame frame{QRect(0, 0, 2, 2), filled(4, 1)};
    // Index 1 is cyan in this map and green in the global one, so the pixel tells which map was
    // used.
    frame.localMap = {Qt::black, Qt::cyan};
    QCOMPARE(decode(GifWriter::write({2, 2, {Qt::red, Qt::green}, {frame}})).pixel(0, 0),
             rgb(Qt::cyan));
}

void GifDecoderTest::transparentIndexDrawsNothing()
{
    Frame frame{QRect(0, 0, 2, 1), {0, 1}};
    frame.transparent = 1;
    const QImage image = decode(GifWriter::write({2, 1, {Qt::red, Qt::green}, {frame}}));
    QCOMPARE(image.pixel(0, 0), rgb(Qt::red));
    QCOMPARE(qAlpha(image.pixel(1, 0)), 0);
}

void GifDecoderTest::imagesAreClippedToTheCanvas_data()
{
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<QRect>("painted");
    // The image spans 5 to 14 both ways and the canvas ends at 9, which leaves a 5 x 5 corner to
    // paint.
    QTest::newRow("over the right and bottom edges") << QRect(5, 5, 10, 10) << QRect(5, 5, 5, 5);
    // The null rectangle contains no point, so no pixel of the canvas may be red.
    QTest::newRow("wholly outside") << QRect(300, 2, 4, 4) << QRect();
}

void GifDecoderTest::imagesAreClippedToTheCanvas()
{
    QFETCH(QRect, bounds);
    QFETCH(QRect, painted);
    Frame frame{bounds, filled(bounds.width() * bounds.height(), 0)};
    const QImage image = decode(GifWriter::write({10, 10, {Qt::red, Qt::green}, {frame}}));
    QCOMPARE(image.size(), QSize(10, 10));
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            // Compares two truths, so it fails both for a missing red pixel inside the painted
            // part and for a stray one outside it.
            QCOMPARE(image.pixel(x, y) == rgb(Qt::red), painted.contains(x, y));
        }
    }
}

void GifDecoderTest::canvasWithoutSizeTakesTheImage()
{
    Frame frame{QRect(1, 2, 3, 4), filled(12, 0)};
    // The canvas reaches from its origin to the image's far edges: 1 + 3 = 4 wide, 2 + 4 = 6 high.
    QCOMPARE(decode(GifWriter::write({0, 0, {Qt::red, Qt::green}, {frame}})).size(), QSize(4, 6));
}

void GifDecoderTest::noColourMapIsRefused()
{
    // The writer insists on a colour map; take the global one out of its file.
    QByteArray bytes = GifWriter::solid(2, 2, Qt::red);
    // Byte 10 holds the screen's flags, and its top bit says that a global map follows. The bit
    // and the map must go together, or the map's bytes would be read as the next block.
    bytes[10] = char(quint8(bytes[10]) & 0x7F);
    // The signature takes 6 bytes and the screen descriptor 7, so the map starts at 13; two
    // colours of three bytes make 6.
    bytes.remove(13, 6);
    QCOMPARE(failure(bytes), QStringLiteral("Neither global nor local color map"));
}

void GifDecoderTest::absurdSizesAreRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // A canvas of 65535 x 65535 with a tiny image.
    QByteArray canvas = GifWriter::solid(2, 2, Qt::red);
    // Width and height are two bytes each, from byte 6 on.
    canvas[6] = canvas[7] = canvas[8] = canvas[9] = char(0xFF);
    QTest::newRow("canvas") << canvas;
    // A tiny canvas whose image claims 65535 x 65535 (image descriptor after the 2-colour map).
    QByteArray image = GifWriter::solid(2, 2, Qt::red);
    const int descriptor = 13 + 6;
    // Guards the offsets below: if the writer's layout changes, this fails here instead of the
    // wrong bytes being patched.
    QCOMPARE(image[descriptor], ',');
    // After the comma come left and top, two bytes each, so width starts at offset 5 and height at
    // 7.
    image[descriptor + 5] = image[descriptor + 6] = image[descriptor + 7] = image[descriptor + 8] =
        char(0xFF);
    QTest::newRow("image") << image;
}

void GifDecoderTest::absurdSizesAreRefused()
{
    QFETCH(QByteArray, bytes);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(failure(bytes), QStringLiteral("Failed to allocate required memory"));
    // 65535 x 65535 is over four billion pixels; the time limit catches a decoder that works
    // through them before it refuses.
    QVERIFY(timer.elapsed() < 1000);
}

void GifDecoderTest::signatureIgnoresLetterCase()
{
    QByteArray bytes = GifWriter::solid(2, 2, Qt::red);
    // The replacement has the same length, so everything after the signature stays where it was.
    bytes.replace(0, 6, "gif89A");
    QCOMPARE(decode(bytes).pixel(0, 0), rgb(Qt::red));
    bytes.replace(0, 6, "GiF87a");
    QCOMPARE(decode(bytes).pixel(1, 1), rgb(Qt::red));
}

void GifDecoderTest::boundOfPixels_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("refused");
    // 1024 x 640 is the bound: 655,360 pixels.
    QTest::newRow("image at the bound") << GifWriter::solid(1024, 640, Qt::red) << false;
    QTest::newRow("image a row beyond") << GifWriter::solid(1024, 641, Qt::red) << true;
    // The image has only four pixels, so the refusal can come only from the canvas.
    QByteArray canvas =
        GifWriter::write({1024, 641, {Qt::red}, {{QRect(0, 0, 2, 2), {0, 0, 0, 0}}}});
    QTest::newRow("canvas a row beyond, small image") << canvas << true;
    // The canvas has to be derived from the image's far corner: 1025 x 640 = 656,000 pixels, over
    // the bound although the image is a single pixel.
    QTest::newRow("no canvas size, image beyond by its place")
        << GifWriter::write({0, 0, {Qt::red}, {{QRect(1024, 639, 1, 1), {0}}}}) << true;
}

void GifDecoderTest::boundOfPixels()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, refused);
    if (refused) {
        QCOMPARE(failure(bytes), QStringLiteral("Failed to allocate required memory"));
    } else {
        QCOMPARE(decode(bytes).size(), QSize(1024, 640));
    }
}

void GifDecoderTest::nothingAfterTheFirstImageIsRead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray one = GifWriter::solid(4, 4, Qt::blue);
    QCOMPARE(one.back(), ';');
    // Drops the trailer checked above, so the garbage starts right after the first image.
    QTest::newRow("garbage instead of the trailer") << one.chopped(1) + QByteArray(100000, '\x99');
    Frame first{QRect(0, 0, 4, 4), filled(16, 0)};
    Frame second{QRect(0, 0, 4, 4), filled(16, 1)};
    const QByteArray two = GifWriter::write({4, 4, {Qt::blue, Qt::red}, {first, second}});
    // The frames differ in colour, so a blue corner shows that the picture came from the first
    // one.
    QTest::newRow("second frame cut short") << two.chopped(12);
}

void GifDecoderTest::nothingAfterTheFirstImageIsRead()
{
    QFETCH(QByteArray, bytes);
    const QImage image = decode(bytes);
    QCOMPARE(image.size(), QSize(4, 4));
    QCOMPARE(image.pixel(3, 3), rgb(Qt::blue));
}

void GifDecoderTest::boundOfBytesBeforeTheImage()
{
    // A comment of any length may come before the image; 4 MiB are read at the most.
    const auto withComment = [](qsizetype length) {
        return GifWriter::write(
            {2, 2, {Qt::green}, {{QRect(0, 0, 2, 2), {0, 0, 0, 0}}}, QByteArray(length, 'x')});
    };
    QCOMPARE(decode(withComment(1024 * 1024)).pixel(1, 1), rgb(Qt::green));
    QCOMPARE(failure(withComment(5 * 1024 * 1024)),
             QStringLiteral("Failed to allocate required memory"));
}

void GifDecoderTest::dearestCompressionDecodes()
{
    // A code-table reset before every pixel: pixel i has colour index i % 256.
    const QImage image = decode(GifWriter::worstCase(64, 48));
    QCOMPARE(image.size(), QSize(64, 48));
    QCOMPARE(image.pixel(0, 0), qRgb(0, 255, 0));
    QCOMPARE(image.pixel(5, 0), qRgb(5, 250, 2));
    // Pixel (63, 47) is number 47 * 64 + 63 = 3071, and 3071 % 256 = 255.
    QCOMPARE(image.pixel(63, 47), qRgb(255, 0, 127));
}

void GifDecoderTest::boundOfClearCodes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("shown"); // the noise picture's size; empty when it is refused
    // Widens before multiplying, and asks the limit itself, so the rows below follow it if it
    // changes.
    const auto admitted = [](int width, int height) {
        return PictureLimits::maxClearCodes(qint64(width) * height);
    };
    // From one bit a code (code size 0) to nine; each is far beyond what one pixel may have.
    for (int codeSize : {0, 1, 8}) {
        QTest::addRow("40 KB of clear codes before one pixel, code size %d", codeSize)
            << GifWriter::clearFlood(codeSize, 40000) << QSize();
    }
    QTest::newRow("a reset before every pixel, at the pixel bound")
        << GifWriter::worstCase(1024, 640) << QSize();
    // With 8-bit pixels the table starts filling at code 258 and codes outgrow nine bits at 512,
    // 254 entries later; clearing that often keeps them at nine. Such files must still load.
    QTest::newRow("a clear every 254 codes, as uncompressed writers do")
        << GifWriter::uncompressed(330, 430, 254) << QSize(330, 430);
    QTest::newRow("as many clears as admitted, at the pixel bound")
        << GifWriter::dearestAdmitted(1024, 640) << QSize(1024, 640);
    QTest::newRow("one clear more, at the pixel bound")
        << GifWriter::uncompressed(1024, 640, 0, admitted(1024, 640)) << QSize();
    QTest::newRow("as many clears as admitted, 16 x 16")
        << GifWriter::dearestAdmitted(16, 16) << QSize(16, 16);
    QTest::newRow("one clear more, 16 x 16")
        << GifWriter::uncompressed(16, 16, 0, admitted(16, 16)) << QSize();
    // giflib has the image by then and reads no further code.
    QTest::newRow("clear codes after the last pixel")
        << GifWriter::uncompressed(16, 16, 0, 0, 100000) << QSize(16, 16);
}

// Loads through the picture box and the application's dispatch, unlike the other tests, to check
// what a refusal leaves behind: one error text, with the old picture and accessible name
// untouched.
void GifDecoderTest::boundOfClearCodes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, shown);
    m_folder.write(QStringLiteral("t.gif"), bytes);
    TImage box(nullptr);
    QImage before(3, 2, QImage::Format_ARGB32_Premultiplied);
    before.fill(Qt::magenta);
    box.SetPicture(before);
    box.setAccessibleName(QStringLiteral("до"));
    // Has to exist before the dispatch, whose errors it collects.
    ErrorRecorder errors;
    TApplication::Dispatch(
        [&] { box.LoadFromFile(m_folder.file(QStringLiteral("t.gif")), QStringLiteral("после")); });
    // A default QSize is -1 x -1, which counts as empty.
    if (shown.isEmpty()) {
        QCOMPARE(errors.texts(),
                 QStringList{QStringLiteral("Image is defective, decoding aborted.")});
        QCOMPARE(box.Picture(), before);
        QCOMPARE(box.accessibleName(), QStringLiteral("до"));
        return;
    }
    QCOMPARE(errors.texts(), QStringList());
    const QImage &image = box.Picture();
    QCOMPARE(image.size(), shown);
    // Mismatches are counted and compared once, which spares a QCOMPARE for each of up to 655,360
    // pixels.
    qint64 wrong = 0;
    for (int y = 0; y < image.height(); ++y) {
        // Reading the row as QRgb relies on the box's picture having 32 bits a pixel.
        // Premultiplied values equal plain ones here because the colours are opaque.
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const qint64 i = qint64(y) * image.width() + x;
            wrong += row[x] != GifWriter::rampColour(GifWriter::noiseIndex(i));
        }
    }
    QCOMPARE(wrong, 0);
}

// Supplies main() with the application object that the picture box, a widget, needs.
QTEST_MAIN(GifDecoderTest)
#include "tst_gifdecoder.moc"
