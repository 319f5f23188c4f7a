// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QFile>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

// A property that must hold for every input: when it does not, the fuzzer keeps the input
// that broke it and reports it as a crash.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "property broken: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

// The processor time this thread has spent, in milliseconds: what handling an input costs,
// whatever else the machine is doing meanwhile (a wall clock counts the time the thread waits
// for a core, and a busy machine then fails inputs that cost nothing).
inline double threadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// A user's action may keep the window still for half a second at most; each target is given
// the share of it that handling one input may take. An input that costs more is as much a
// fault as one that breaks a property: the bounds have let through something too dear. A dear
// input is dear at every try, while a machine busy with other work (a virtual processor taken
// away for a moment still counts as this thread's time) makes a cheap one dear only now and
// then: an attempt over the share is tried again, and the least of three tries is its cost.
// `attempt` must put things back as they were before it. (libFuzzer's own -timeout, in whole
// seconds of the wall clock, catches an input that waits for ever.)
#define FUZZ_CHECK_COST(shareMs, attempt)                                                          \
    do {                                                                                           \
        double least = 0;                                                                          \
        for (int tries = 0; tries < 3; ++tries) {                                                  \
            const double start = threadMilliseconds();                                             \
            attempt();                                                                             \
            const double spent = threadMilliseconds() - start;                                     \
            least = tries == 0 ? spent : std::min(least, spent);                                   \
            if (least <= (shareMs)) {                                                              \
                break;                                                                             \
            }                                                                                      \
        }                                                                                          \
        if (least > (shareMs)) {                                                                   \
            std::fprintf(stderr,                                                                   \
                         "too dear: %.1f ms at the least of three tries, more than the "           \
                         "share of %d ms (%s:%d)\n",                                               \
                         least, int(shareMs), __FILE__, __LINE__);                                 \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

// The input as a file at path, for the targets that read files as the program does.
inline void writeInputFile(const QString &path, const uint8_t *data, size_t size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size)) {
        std::abort();
    }
}
