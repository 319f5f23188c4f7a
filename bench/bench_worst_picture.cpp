// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// How long the window stands still for the dearest pictures a data folder can hold: each is
// loaded into a picture box of the card page's size and painted, as a pick does, on the
// offscreen platform. The aim is under half a second for every one of them, and 30 ms for the
// dearest picture the bounds admit, so that a page of four pictures stays well within it.
#include "BenchSupport.h"
#include "support/GifWriter.h"

#include "imaging/PictureLimits.h"
#include "toolkit/TApplication.h"
#include "toolkit/TImage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRuns = 5;

struct Case {
    const char *what;
    QByteArray bytes;
};

// Milliseconds of each run: load into each box, then one synchronous paint of each.
std::vector<double> time(const std::vector<TImage *> &boxes, const QString &path)
{
    std::vector<double> samples;
    for (int i = 0; i < kRuns; ++i) {
        for (TImage *box : boxes) {
            box->Clear();
        }
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        for (TImage *box : boxes) {
            TApplication::Dispatch([&] { box->LoadFromFile(path, QString()); });
        }
        for (TImage *box : boxes) {
            box->repaint();
        }
        samples.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(samples.begin(), samples.end());
    return samples;
}

} // namespace

int main(int argc, char *argv[])
{
    BenchSupport::offscreenUnlessChosen();
    QApplication application(argc, argv);
    QStringList errors;
    TApplication::SetErrorDisplay([&](const QString &text) { errors << text; });

    // The bound is 1024 x 640 pixels; 1024 x 641 is one row beyond it.
    const int width = 1024;
    const int height = int(PictureLimits::kMaxPixels / width);
    QByteArray manyFrames = GifWriter::solid(330, 430, Qt::darkRed);
    manyFrames.chop(1); // the trailer, so that frames follow
    const QByteArray tinyFrame = GifWriter::solid(1, 1, Qt::black).mid(13 + 6).chopped(1);
    for (int i = 0; i < 200000; ++i) {
        manyFrames.append(tinyFrame);
    }
    manyFrames.append(';');
    const std::vector<Case> cases = {
        {"a shipped card", QByteArray()},
        {"a reset before every pixel at the bound", GifWriter::worstCase(width, height)},
        {"a reset before every pixel, a row beyond", GifWriter::worstCase(width, height + 1)},
        {"4 MB of clear codes, code size 0", GifWriter::clearFlood(0, 4000000)},
        {"4 MB of clear codes, code size 1", GifWriter::clearFlood(1, 4000000)},
        {"4 MB of clear codes, code size 8", GifWriter::clearFlood(8, 4000000)},
        {"noise, clear every 254 codes, at the bound", GifWriter::uncompressed(width, height, 254)},
        {"the dearest admitted, at the bound", GifWriter::dearestAdmitted(width, height)},
        {"a card followed by 200,000 frames", manyFrames},
        {"a 16 MB comment before a card", GifWriter::write({330,
                                                            430,
                                                            {Qt::darkRed},
                                                            {{QRect(0, 0, 1, 1), {0}}},
                                                            QByteArray(16 * 1024 * 1024, 'x')})},
    };

    QTemporaryDir folder;
    QWidget window;
    window.resize(400, 500);
    TImage box(&window);
    box.setGeometry(8, 32, 329, 430);
    box.SetStretch(true);
    window.show();
    // The triad page's row: four boxes of 170 x 250, filled at one pick.
    QWidget triadWindow;
    triadWindow.resize(730, 320);
    std::vector<TImage *> row;
    for (int i = 0; i < 4; ++i) {
        row.push_back(new TImage(&triadWindow));
        row.back()->setGeometry(10 + 180 * i, 50, 170, 250);
        row.back()->SetStretch(true);
    }
    triadWindow.show();
    QCoreApplication::processEvents();

    std::printf("bench_worst_picture: %d runs each, platform %s, bound %lld pixels\n", kRuns,
                qPrintable(QGuiApplication::platformName()),
                static_cast<long long>(PictureLimits::kMaxPixels));
    std::printf("%-44s %10s %10s %10s  %s\n", "", "bytes", "median ms", "max ms", "outcome");
    double worst = 0;
    double worstShown = 0;
    for (const Case &c : cases) {
        QString path = QStringLiteral(TORIVAL_CARDS_DIR "/img/1.gif");
        if (!c.bytes.isEmpty()) {
            path = folder.filePath(QStringLiteral("picture.gif"));
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(c.bytes) != c.bytes.size()) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
        errors.clear();
        const std::vector<double> samples = time({&box}, path);
        const QString outcome = errors.isEmpty()
                                    ? QStringLiteral("shown, %1 x %2")
                                          .arg(box.Picture().width())
                                          .arg(box.Picture().height())
                                    : QStringLiteral("refused: %1").arg(errors.first());
        std::printf("%-44s %10lld %10.1f %10.1f  %s\n", c.what,
                    static_cast<long long>(QFileInfo(path).size()), samples[kRuns / 2],
                    samples.back(), qPrintable(outcome));
        worst = std::max(worst, samples.back());
        if (errors.isEmpty()) {
            worstShown = std::max(worstShown, samples.back());
        }
    }
    {
        const QByteArray bytes = GifWriter::dearestAdmitted(width, height);
        const QString path = folder.filePath(QStringLiteral("row.gif"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        file.close();
        errors.clear();
        const std::vector<double> samples = time(row, path);
        std::printf("%-44s %10lld %10.1f %10.1f  %s\n", "the dearest admitted, four triad boxes",
                    static_cast<long long>(bytes.size()), samples[kRuns / 2], samples.back(),
                    errors.isEmpty() ? "shown" : qPrintable(errors.first()));
    }
    std::printf("\nworst_picture_max_ms=%.1f\n", worst);
    std::printf("worst_shown_picture_max_ms=%.1f\n", worstShown);
    return 0;
}
