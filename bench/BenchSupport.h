// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

// What the timing programs share: the offscreen platform unless another is chosen, the
// dearest text a capacity admits, the percentiles of their samples and the rows that print them,
// and a body run with its failure reported. BenchWindow.h adds what those that time the window
// need.
#include "core/TextCapacity.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace BenchSupport {

// Before the application is made: the offscreen platform, unless the environment names one.
inline void offscreenUnlessChosen()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

// The dearest characters a text capacity admits. Dashes cost the most of the characters a font
// draws, in runs of 64, one space between them, in one paragraph, so that the whole text is one
// block laid out at once; and as many control characters as it holds, which no font draws. It
// holds no word.
inline QByteArray dearestText(const TextCapacity &capacity)
{
    const QByteArray run(64, '\x97');
    QByteArray text;
    while (text.size() + run.size() + 1 <= capacity.Bytes() &&
           text.size() + run.size() + 1 <= capacity.LineLength()) {
        text += run + ' ';
    }
    for (qsizetype i = 0; i < capacity.Controls(); ++i) {
        text[i * 2] = '\x98';
    }
    return text;
}

// How long `work` takes, in milliseconds.
inline double timedMs(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

// A field of the process's status, in KiB; 0 where it cannot be read.
inline long statusKb(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':')) {
            return line.mid(field.size() + 1).trimmed().split(' ').first().toLong();
        }
    }
    return 0;
}

// The process's peak resident memory so far (VmHWM), in KiB; 0 where it cannot be read.
inline long peakResidentKb()
{
    return statusKb("VmHWM");
}

// The process's resident memory now (VmRSS), in KiB.
inline long residentKb()
{
    return statusKb("VmRSS");
}

// Starts the peak afresh from what the process holds now, so that the peak of one piece of
// work can be read apart from what came before it (Linux forgets the peak when 5 is written to
// clear_refs). False where it cannot: the peak then stays the whole run's.
inline bool restartPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

// The nearest-rank percentile: the smallest sample with at least p of the samples at or below it.
inline double percentile(std::vector<double> samples, double p)
{
    std::sort(samples.begin(), samples.end());
    const size_t rank = size_t(std::ceil(p * double(samples.size())));
    return samples[std::min(samples.size() - 1, rank == 0 ? 0 : rank - 1)];
}

// The samples of one thing timed, with their median and the slowest of them.
struct Series {
    std::vector<double> samples;
    double median() const { return percentile(samples, 0.5); }
    double max() const { return *std::max_element(samples.begin(), samples.end()); }
};

// A row of a table of timings: the name padded to `width` characters, the median and the slowest
// sample in milliseconds with `decimals` after the point and, for an aim (`aimMs` above 0), the
// verdict of the median against it.
inline void printRow(const QString &name, const Series &series, double aimMs, int width,
                     int decimals)
{
    // Padded by characters, not by the bytes of their UTF-8.
    std::printf("%s %10.*f %10.*f", name.leftJustified(width).toUtf8().constData(), decimals,
                series.median(), decimals, series.max());
    if (aimMs > 0) {
        std::printf("   < %2.0f ms  %s", aimMs, series.median() < aimMs ? "met" : "MISSED");
    }
    std::printf("\n");
}

// Runs a timing program's body. The window's own code raises its errors as exceptions too, and
// outside an event handler nothing else would catch them.
inline int guarded(const char *program, int (*body)(int, char **), int argc, char **argv)
{
    try {
        return body(argc, argv);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s: %s\n", program, e.what());
        return 1;
    }
}

} // namespace BenchSupport
