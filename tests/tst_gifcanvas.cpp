// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// The canvas a GIF is kept on: its colour map's indices, a byte a pixel, wherever an index can
// leave the canvas clear where the first image does not lie; full colour, clear around the
// image, where none can. Either way the picture box gives the same picture in full colour.
#include "support/DataFolder.h"
#include "support/GifWriter.h"

#include "imaging/PictureLoader.h"
#include "toolkit/TImage.h"

#include <QtTest>

using GifWriter::Frame;

namespace {

// A map of `size` colours, each its own.
QList<QColor> mapOf(int size)
{
    QList<QColor> map;
    for (int i = 0; i < size; ++i) {
        map << QColor::fromRgb(GifWriter::rampColour(i));
    }
    return map;
}

} // namespace

class GifCanvasTest : public QObject {
    Q_OBJECT

private slots:
    void keptAsIndicesWhereTheyTellEveryPixel_data();
    void keptAsIndicesWhereTheyTellEveryPixel();

private:
    DataFolder m_folder;
};

void GifCanvasTest::keptAsIndicesWhereTheyTellEveryPixel_data()
{
    QTest::addColumn<int>("colours");     // in the global map
    QTest::addColumn<QRect>("image");     // the first image on a 6 x 5 canvas
    QTest::addColumn<int>("transparent"); // the index that draws nothing, -1 for none
    QTest::addColumn<bool>("indexed");    // kept as indices

    const QRect whole(0, 0, 6, 5);
    const QRect part(1, 1, 3, 2);
    QTest::newRow("256 colours, the whole canvas") << 256 << whole << -1 << true;
    QTest::newRow("256 colours, one transparent, part of it") << 256 << part << 7 << true;
    // Indices beyond a map of four draw nothing, and leave the canvas clear.
    QTest::newRow("4 colours, part of it") << 4 << part << -1 << true;
    QTest::newRow("256 colours none clear, part of it") << 256 << part << -1 << false;
}

void GifCanvasTest::keptAsIndicesWhereTheyTellEveryPixel()
{
    QFETCH(int, colours);
    QFETCH(QRect, image);
    QFETCH(int, transparent);
    QFETCH(bool, indexed);
    // Every index of the map in turn, the transparent one among them.
    QList<quint8> pixels;
    for (int i = 0; i < image.width() * image.height(); ++i) {
        pixels << quint8((i * 5 + 7) % colours);
    }
    Frame frame{image, pixels};
    frame.transparent = transparent;
    m_folder.write(QStringLiteral("t.gif"), GifWriter::write({6, 5, mapOf(colours), {frame}}));
    const FilePath path = m_folder.file(QStringLiteral("t.gif"));

    const QImage decoded = PictureLoader::load(path);
    QCOMPARE(decoded.format(),
             indexed ? QImage::Format_Indexed8 : QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(decoded.size(), QSize(6, 5));
    TImage box(nullptr);
    box.LoadFromFile(path, QStringLiteral("карта"));
    const QImage shown = box.Picture();
    QCOMPARE(shown.format(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 6; ++x) {
            QRgb expected = 0;
            if (image.contains(x, y)) {
                const int index = pixels[(y - image.top()) * image.width() + x - image.left()];
                expected = index == transparent ? 0 : GifWriter::rampColour(index);
            }
            QCOMPARE(decoded.pixel(x, y), expected);
            QCOMPARE(reinterpret_cast<const QRgb *>(shown.constScanLine(y))[x], expected);
        }
    }
}

QTEST_MAIN(GifCanvasTest)
#include "tst_gifcanvas.moc"
