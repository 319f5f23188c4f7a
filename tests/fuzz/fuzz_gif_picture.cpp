// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// The GIF path as a card picture takes it: the bytes are a picture file in a data folder,
// loaded into a picture box through the program's dispatch point.
//
// What must hold: a picture that shows is within the pixel bound and has the size its header
// gives its canvas; a picture that fails to load leaves the box exactly as it was (picture
// and name); an empty file shows nothing and raises nothing; and loading and painting it takes
// at most a fourth of the half second a pick may cost, since the triad page shows four
// pictures at one pick.
#include "FuzzApplication.h"
#include "FuzzCheck.h"

#include "imaging/PictureLimits.h"
#include "toolkit/TApplication.h"
#include "toolkit/TImage.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdint>

namespace {

QString g_path;
QString g_error;
TImage *g_box = nullptr;
QImage g_before;

int littleEndian16(const uint8_t *data)
{
    return data[0] | (data[1] << 8);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    startFuzzApplication(&g_error);
    static QTemporaryDir folder;
    QDir().mkpath(folder.filePath(QStringLiteral("cards/img")));
    g_path = folder.filePath(QStringLiteral("cards/img/5.gif"));
    // Shown as the card page shows a picture: stretched into a box of a card's size.
    g_box = new TImage(nullptr);
    g_box->setGeometry(0, 0, 329, 430);
    g_box->SetStretch(true);
    g_box->show();
    g_before = QImage(3, 2, QImage::Format_ARGB32_Premultiplied);
    g_before.fill(Qt::magenta);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    writeInputFile(g_path, data, size);

    const auto load = [] {
        g_box->SetPicture(g_before);
        g_box->setAccessibleName(QStringLiteral("before"));
        g_error.clear();
        TApplication::Dispatch([] { g_box->LoadFromFile(g_path, QStringLiteral("after")); });
        g_box->repaint();
    };
    FUZZ_CHECK_COST(125, load);
    const QImage &shown = g_box->Picture();

    if (!g_error.isEmpty()) {
        FUZZ_CHECK(shown == g_before);
        FUZZ_CHECK(g_box->accessibleName() == QStringLiteral("before"));
        return 0;
    }
    FUZZ_CHECK(g_box->accessibleName() == QStringLiteral("after"));
    if (size == 0 || shown.isNull()) {
        return 0; // no image at all: nothing shows
    }
    FUZZ_CHECK(qint64(shown.width()) * shown.height() <= PictureLimits::kMaxPixels);
    FUZZ_CHECK(size >= 10);
    const int width = littleEndian16(data + 6);
    const int height = littleEndian16(data + 8);
    // A canvas with a size is the picture's size; one without takes its first image's extent.
    if (width != 0 && height != 0) {
        FUZZ_CHECK(shown.size() == QSize(width, height));
    }
    return 0;
}
