// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// How long the Card meanings page takes to show a card, against the bare decode of its
// picture and read of its description that the page cannot avoid. What lies between the two
// is the page's own overhead: handing the picture to the box, laying out the text and
// painting both. The program runs on the offscreen platform so that no display is needed
// and the paint is pure CPU work.
//
// The data folder is laid out afresh in a temporary folder: the real pictures and
// descriptions where the repository has them, otherwise pictures and texts of realistic
// size and content made here.
#include "app/MainForm.h"
#include "deck/CardNames.h"
#include "deck/DataPaths.h"
#include "toolkit/PictureLoader.h"
#include "toolkit/TApplication.h"
#include "toolkit/TImage.h"
#include "toolkit/TLabel.h"
#include "toolkit/TMemo.h"
#include "toolkit/TPageControl.h"
#include "toolkit/TextFile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gif_lib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kWarmUp = 36;
constexpr int kDefaultIterations = 300;
constexpr int kPictureWidth = 330;
constexpr int kPictureHeight = 430;
constexpr qsizetype kDescriptionBytes = 4096;
constexpr qsizetype kIntroductionBytes = 12 * 1024;

QStringList g_errors;

// Thrown rather than exiting, so that the temporary data folder is removed on the way out.
[[noreturn]] void die(const QString &message)
{
    throw std::runtime_error(message.toStdString());
}

void failOnErrors(const char *when)
{
    if (!g_errors.isEmpty()) {
        die(QStringLiteral("error while %1: %2")
                .arg(QString::fromLatin1(when), g_errors.join(QStringLiteral(" | "))));
    }
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        die(QStringLiteral("cannot write %1").arg(path));
    }
}

QByteArray toWindows1251(const QString &text)
{
    QStringEncoder encoder("windows-1251");
    return encoder.encode(text);
}

// Text of the kind the descriptions hold: long paragraphs of Cyrillic prose, one line each,
// cut to `bytes` in the single-byte code page and ending in CR LF as the files do.
QByteArray prose(int seed, qsizetype bytes)
{
    static const char *const sentences[] = {
        "Карта говорит о переменах, которые приходят не сразу, но остаются надолго.",
        "Рядом с картами дороги она обещает известие издалека и встречу со старым другом.",
        "В раскладе на будущее это знак того, что начатое дело найдёт поддержку.",
        "Если карта легла в начале ряда, спрашивающему стоит прислушаться к советам близких.",
        "Для отношений она означает доверие, которое нужно беречь и не испытывать понапрасну.",
        "В окружении тёмных карт её значение смягчается: трудности будут, но недолгие.",
        "Она напоминает о доме, о семье и о том, что опора человека — в его корнях.",
        "Перевёрнутое положение не меняет смысла, а лишь отодвигает исполнение во времени.",
        "Ториваль считала эту карту одной из самых светлых в колоде и толковала её бережно.",
        "Для дела карта советует не торопиться и проверить бумаги прежде, чем подписывать их.",
        "В паре с картой сердца она говорит о взаимном чувстве, которое скоро станет явным.",
        "Когда она выпадает трижды подряд, вопрос стоит отложить и задать его через неделю.",
    };
    constexpr int count = int(std::size(sentences));
    QString text;
    QByteArray encoded;
    int paragraph = 0;
    for (int i = 0; encoded.size() < bytes + 200; ++i) {
        text += QString::fromUtf8(sentences[(seed * 7 + i * 5) % count]);
        // Paragraphs of four to seven sentences, as a writer would break them.
        if (++paragraph >= 4 + (seed + i) % 4) {
            text += QStringLiteral("\r\n");
            paragraph = 0;
        } else {
            text += u' ';
        }
        encoded = toWindows1251(text);
    }
    encoded.truncate(bytes - 2);
    // No half word at the end: a description finishes its sentence.
    const qsizetype cut = encoded.lastIndexOf(' ');
    if (cut > bytes / 2) {
        encoded.truncate(cut);
        encoded.append('.');
    }
    while (encoded.size() < bytes - 2) {
        encoded.append(' ');
    }
    encoded.append("\r\n");
    return encoded;
}

// Floyd-Steinberg error diffusion onto the 3-3-2 palette: every one of the 256 entries can
// occur, as in a picture reduced by a paint program, and the diffused error leaves the kind
// of fine noise that keeps LZW from compressing it much.
QImage toPalette(const QImage &rgb)
{
    const int width = rgb.width();
    const int height = rgb.height();
    QImage indexed(width, height, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < 256; ++i) {
        table.append(qRgb((i >> 5) * 255 / 7, ((i >> 2) & 7) * 255 / 7, (i & 3) * 255 / 3));
    }
    indexed.setColorTable(table);
    // Errors of this row and the next, per channel, with a spare column at each side.
    std::vector<int> current(size_t(width + 2) * 3);
    std::vector<int> next(current.size());
    for (int y = 0; y < height; ++y) {
        std::fill(next.begin(), next.end(), 0);
        const QRgb *in = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        uchar *out = indexed.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const size_t at = size_t(x + 1) * 3;
            const int wanted[3] = {
                std::clamp(qRed(in[x]) + current[at] / 16, 0, 255),
                std::clamp(qGreen(in[x]) + current[at + 1] / 16, 0, 255),
                std::clamp(qBlue(in[x]) + current[at + 2] / 16, 0, 255),
            };
            const int r = (wanted[0] * 7 + 127) / 255;
            const int g = (wanted[1] * 7 + 127) / 255;
            const int b = (wanted[2] * 3 + 127) / 255;
            const int index = r << 5 | g << 2 | b;
            out[x] = uchar(index);
            const QRgb got = table[index];
            const int error[3] = {wanted[0] - qRed(got), wanted[1] - qGreen(got),
                                  wanted[2] - qBlue(got)};
            for (size_t c = 0; c < 3; ++c) {
                current[at + 3 + c] += error[c] * 7;
                next[at - 3 + c] += error[c] * 3;
                next[at + c] += error[c] * 5;
                next[at + 3 + c] += error[c];
            }
        }
        current.swap(next);
    }
    return indexed;
}

// A card-like picture: a shaded field, a frame, a figure with soft light and the card's name.
// Reduced to 256 colours it has the noise of a scanned painting and about the compressibility
// of one.
QImage drawCard(int n)
{
    QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const QColor base = QColor::fromHsv((n * 37) % 360, 120, 200);
    QLinearGradient field(0, 0, kPictureWidth, kPictureHeight);
    field.setColorAt(0, base.lighter(150));
    field.setColorAt(0.5, base);
    field.setColorAt(1, base.darker(220));
    painter.fillRect(image.rect(), field);

    QRadialGradient glow(kPictureWidth / 2.0, kPictureHeight * 0.42, kPictureWidth * 0.55);
    glow.setColorAt(0, QColor(255, 245, 210, 230));
    glow.setColorAt(0.6, QColor(255, 200, 120, 90));
    glow.setColorAt(1, QColor(0, 0, 0, 0));
    painter.fillRect(image.rect(), glow);

    painter.setPen(QPen(QColor(90, 60, 20), 6));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(8, 8, kPictureWidth - 16, kPictureHeight - 16), 14, 14);
    painter.setPen(QPen(QColor(220, 180, 90), 2));
    painter.drawRoundedRect(QRectF(18, 18, kPictureWidth - 36, kPictureHeight - 36), 10, 10);

    for (int i = 0; i < 9; ++i) {
        const double angle = (i * 40 + n * 11) * M_PI / 180.0;
        const QPointF centre(kPictureWidth / 2.0 + std::cos(angle) * 95,
                             kPictureHeight * 0.42 + std::sin(angle) * 120);
        QRadialGradient ball(centre, 34);
        ball.setColorAt(0, QColor::fromHsv((n * 37 + i * 40) % 360, 90, 255));
        ball.setColorAt(1, QColor::fromHsv((n * 37 + i * 40) % 360, 220, 90));
        painter.setPen(QPen(QColor(40, 30, 20), 1.5));
        painter.setBrush(ball);
        painter.drawEllipse(centre, 30 - i % 3 * 4, 30 - i % 3 * 4);
    }

    QPainterPath figure;
    figure.moveTo(kPictureWidth / 2.0, 90);
    figure.cubicTo(250, 150, 260, 280, kPictureWidth / 2.0, 330);
    figure.cubicTo(70, 280, 80, 150, kPictureWidth / 2.0, 90);
    QLinearGradient robe(0, 90, 0, 330);
    robe.setColorAt(0, QColor(250, 240, 220));
    robe.setColorAt(1, base.darker(300));
    painter.setPen(QPen(QColor(30, 20, 10), 2));
    painter.setBrush(robe);
    painter.drawPath(figure);

    painter.setPen(QColor(60, 30, 10));
    QFont font(QStringLiteral("PT Sans"));
    font.setPixelSize(26);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(20, kPictureHeight - 80, kPictureWidth - 40, 50), Qt::AlignCenter,
                     cardName(n));
    painter.end();

    return toPalette(image);
}

// Written with giflib's own encoder, as a paint program of the day would have saved it.
void writeGif(const QString &path, const QImage &indexed)
{
    int error = 0;
    GifFileType *gif = EGifOpenFileName(QFile::encodeName(path).constData(), false, &error);
    if (!gif) {
        die(QStringLiteral("cannot create %1: %2")
                .arg(path, QString::fromLatin1(GifErrorString(error))));
    }
    const QList<QRgb> table = indexed.colorTable();
    std::vector<GifColorType> colors(256);
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < table.size() ? table[i] : qRgb(0, 0, 0);
        colors[size_t(i)] =
            GifColorType{GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
    }
    ColorMapObject *map = GifMakeMapObject(256, colors.data());
    EGifSetGifVersion(gif, true);
    bool ok =
        EGifPutScreenDesc(gif, indexed.width(), indexed.height(), 8, 0, map) == GIF_OK &&
        EGifPutImageDesc(gif, 0, 0, indexed.width(), indexed.height(), false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < indexed.height(); ++y) {
        ok = EGifPutLine(gif, const_cast<GifPixelType *>(indexed.constScanLine(y)),
                         indexed.width()) == GIF_OK;
    }
    GifFreeMapObject(map);
    if (EGifCloseFile(gif, &error) != GIF_OK || !ok) {
        die(QStringLiteral("cannot write %1").arg(path));
    }
}

QByteArray cardList()
{
    QFile repoList(QStringLiteral(TORIVAL_CARDS_DIR "/list.txt"));
    if (repoList.open(QIODevice::ReadOnly)) {
        return repoList.readAll();
    }
    QString text;
    for (int n = 1; n <= kCardCount; ++n) {
        text += cardName(n) + QStringLiteral("\r\n");
    }
    return toWindows1251(text);
}

// Returns a line that tells what data the run used.
QString layOutDataFolder(const QString &folder)
{
    const QString cards = folder + QStringLiteral("cards/");
    if (!QDir().mkpath(cards + QStringLiteral("img")) ||
        !QDir().mkpath(cards + QStringLiteral("des"))) {
        die(QStringLiteral("cannot create %1").arg(cards));
    }
    writeFile(cards + QStringLiteral("list.txt"), cardList());
    writeFile(cards + QStringLiteral("info.txt"), prose(0, kIntroductionBytes));

    const QString repo = QStringLiteral(TORIVAL_CARDS_DIR "/");
    const bool realPictures = QFileInfo::exists(repo + QStringLiteral("img/1.gif"));
    const bool realTexts = QFileInfo::exists(repo + QStringLiteral("des/1.txt"));
    qint64 pictureBytes = 0;
    qint64 textBytes = 0;
    for (int n = 1; n <= kCardCount; ++n) {
        const QString picture = QStringLiteral("img/%1.gif").arg(n);
        const QString text = QStringLiteral("des/%1.txt").arg(n);
        if (realPictures) {
            QFile::copy(repo + picture, cards + picture);
        } else {
            writeGif(cards + picture, drawCard(n));
        }
        if (realTexts) {
            QFile::copy(repo + text, cards + text);
        } else {
            writeFile(cards + text, prose(n, kDescriptionBytes));
        }
        pictureBytes += QFileInfo(cards + picture).size();
        textBytes += QFileInfo(cards + text).size();
    }
    return QStringLiteral("pictures: %1, %2 KB on average; descriptions: %3, %4 bytes on average")
        .arg(realPictures ? QStringLiteral("the repository's")
                          : QStringLiteral("generated 330x430 256-colour GIF"))
        .arg(double(pictureBytes) / kCardCount / 1024.0, 0, 'f', 1)
        .arg(realTexts ? QStringLiteral("the repository's")
                       : QStringLiteral("generated Windows-1251 text"))
        .arg(textBytes / kCardCount);
}

using Clock = std::chrono::steady_clock;

double microseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::micro>(d).count();
}

double percentile(std::vector<double> samples, double p)
{
    std::sort(samples.begin(), samples.end());
    const size_t rank = size_t(std::ceil(p * double(samples.size())));
    return samples[std::min(samples.size() - 1, rank == 0 ? 0 : rank - 1)];
}

// Events the timed work posted (deferred repaints, scroll bar updates) are delivered
// between samples, so that no sample pays for its predecessor.
void settle()
{
    QCoreApplication::processEvents();
}

// Times each step of `steps` once per card, over `iterations` cards; samples[s] gets step
// s's times. With `apart`, each step is a separate sample of its own: `prepare[s]`, if given,
// sets the window up for it first, and the events it posted are delivered before the next;
// all of that outside the timing. Without, the steps of one card run back to back, as the
// page runs them, and only the card's end delivers what they posted. Taking the samples of
// all steps card by card, rather than one step after another, spreads any drift of the
// machine's speed evenly over them.
std::vector<std::vector<double>> timeSteps(int iterations,
                                           const std::vector<std::function<void(int)>> &steps,
                                           bool apart,
                                           const std::vector<std::function<void()>> &prepare = {},
                                           std::vector<double> *deferred = nullptr)
{
    std::vector<std::vector<double>> samples(steps.size());
    for (int i = 0; i < iterations; ++i) {
        const int n = i % kCardCount + 1;
        for (size_t s = 0; s < steps.size(); ++s) {
            if (apart && s < prepare.size() && prepare[s]) {
                prepare[s]();
                settle();
            }
            const Clock::time_point start = Clock::now();
            steps[s](n);
            samples[s].push_back(microseconds(Clock::now() - start));
            if (apart || s + 1 == steps.size()) {
                const Clock::time_point later = Clock::now();
                settle();
                if (deferred && s == 0) {
                    deferred->push_back(microseconds(Clock::now() - later));
                }
            }
        }
    }
    return samples;
}

int run(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    TApplication::SetErrorDisplay([](const QString &text) { g_errors.append(text); });

    // bench_cardsview [iterations] [--page-only]; the second runs the page's work alone, for
    // a profiler to look at without the comparisons around it.
    int iterations = kDefaultIterations;
    bool pageOnly = false;
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--page-only") == 0) {
            pageOnly = true;
        } else {
            iterations = std::max(kCardCount, std::atoi(argv[i]));
        }
    }

    QTemporaryDir temp;
    if (!temp.isValid()) {
        die(QStringLiteral("cannot create a temporary folder"));
    }
    const QString folder = temp.path() + u'/';
    const QString data = layOutDataFolder(folder);

    TMainForm form([folder] { return folder; });
    failOnErrors("creating the window");
    form.Show();
    // The Card meanings page must be in front, or its controls would not paint at all.
    form.PageControl1->SetActivePageIndex(1);
    for (int i = 0; i < 10; ++i) {
        settle();
    }
    if (!form.karta->isVisible() || !form.Memo1->isVisible()) {
        die(QStringLiteral("the Card meanings page is not showing"));
    }

    volatile qsizetype sink = 0;
    // After a handler the event loop paints what it left dirty, once. A synchronous repaint
    // of one control flushes the whole window's dirty area the same way.
    const auto cardsview = [&](int n) {
        form.cardsview(n);
        form.karta->repaint();
    };
    const auto bare = [&sink](int n) {
        const QImage picture = PictureLoader::load(DataPaths::cardPicture(n));
        const QString text = TextFile::read(DataPaths::cardDescription(n), TMemo::Capacity,
                                            QStringLiteral("Text exceeds memo capacity"));
        sink = sink + picture.width() + text.size();
    };

    if (pageOnly) {
        const std::vector<double> page = timeSteps(kWarmUp + iterations, {cardsview}, true)[0];
        failOnErrors("timing the page");
        std::printf("cardsview_median_us=%.0f cardsview_p90_us=%.0f\n", percentile(page, 0.5),
                    percentile(page, 0.9));
        return 0;
    }

    const std::vector<std::function<void(int)>> views = {cardsview, bare};
    timeSteps(kWarmUp, views, true);
    failOnErrors("warming up");
    std::vector<double> deferred;
    const std::vector<std::vector<double>> main = timeSteps(iterations, views, true, {}, &deferred);
    failOnErrors("timing the page");
    settle();
    if (form.karta->Picture().size() != QSize(kPictureWidth, kPictureHeight) &&
        !QFileInfo::exists(QStringLiteral(TORIVAL_CARDS_DIR "/img/1.gif"))) {
        die(QStringLiteral("the picture box does not hold the card"));
    }

    // The same work taken apart, to show where the page's time goes.
    QImage loaded;
    QString read;
    const std::vector<std::function<void(int)>> parts = {
        [&](int n) { loaded = PictureLoader::load(DataPaths::cardPicture(n)); },
        [&](int) { form.karta->SetPicture(loaded); },
        [&](int n) { form.cardname->SetCaption(cardName(n)); },
        [&](int n) {
            read = TextFile::read(DataPaths::cardDescription(n), TMemo::Capacity,
                                  QStringLiteral("Text exceeds memo capacity"));
        },
        [&](int) { form.Memo1->SetText(read); },
        [&](int) { form.karta->repaint(); },
    };
    const char *const partNames[] = {
        "PictureLoader::load (decode)",
        "karta->SetPicture",
        "cardname->SetCaption",
        "TextFile::read",
        "Memo1->SetText",
        "one paint of what changed",
    };
    // A repaint paints whatever the steps before it left dirty in the window, so the steps
    // of a card run back to back in the page's order.
    timeSteps(kWarmUp, parts, false);
    const std::vector<std::vector<double>> split = timeSteps(iterations, parts, false);
    failOnErrors("timing the steps");

    const double aMedian = percentile(main[0], 0.5);
    const double aP90 = percentile(main[0], 0.9);
    const double bMedian = percentile(main[1], 0.5);
    const double bP90 = percentile(main[1], 0.9);

    std::printf("bench_cardsview: %d cards after %d warm-up, platform %s\n", iterations, kWarmUp,
                qPrintable(QGuiApplication::platformName()));
    std::printf("%s\n\n", qPrintable(data));
    std::printf("%-48s %10s %10s\n", "", "median us", "p90 us");
    std::printf("%-48s %10.0f %10.0f\n", "(a) cardsview(n) + one paint", aMedian, aP90);
    std::printf("%-48s %10.0f %10.0f\n", "(b) PictureLoader::load + TextFile::read", bMedian, bP90);
    std::printf("%-48s %10.2f %10.2f\n", "ratio (a)/(b)", aMedian / bMedian, aP90 / bP90);
    std::printf("%-48s %10.0f %10.0f\n", "deferred events after (a), not in (a)",
                percentile(deferred, 0.5), percentile(deferred, 0.9));

    std::printf("\nwhere (a) goes, step by step:\n");
    double sum = 0;
    for (size_t s = 0; s < split.size(); ++s) {
        const double median = percentile(split[s], 0.5);
        sum += median;
        std::printf("  %-46s %10.0f %10.0f\n", partNames[s], median, percentile(split[s], 0.9));
    }
    std::printf("  %-46s %10.0f\n", "sum of step medians", sum);

    std::printf("\ncardsview_median_us=%.0f cardsview_p90_us=%.0f bare_median_us=%.0f "
                "bare_p90_us=%.0f\n",
                aMedian, aP90, bMedian, bP90);
    return sink < 0 ? 1 : 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // The page's own code raises its errors as exceptions too; outside an event handler
    // nothing else would catch them.
    try {
        return run(argc, argv);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_cardsview: %s\n", e.what());
        return 1;
    }
}
