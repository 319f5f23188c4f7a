// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

// What the timing programs share: the offscreen platform unless another is chosen, the
// dearest text a capacity admits, the percentiles of their samples, and a body run with its
// failure reported. BenchWindow.h adds what those that time the window need.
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

// The process's peak resident memory so far (VmHWM), in KiB; 0 where it cannot be read.
inline long peakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            return line.mid(6).trimmed().split(' ').first().toLong();
        }
    }
    return 0;
}

// The nearest-rank percentile: the smallest sample with at least p of the samples at or below it.
inline double percentile(std::vector<double> samples, double p)
{
    std::sort(samples.begin(), samples.end());
    const size_t rank = size_t(std::ceil(p * double(samples.size())));
    return samples[std::min(samples.size() - 1, rank == 0 ? 0 : rank - 1)];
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
