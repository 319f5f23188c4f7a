// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// A property that must hold for every input: when it does not, the fuzzer keeps the input
// that broke it and reports it as a crash.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "property broken: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

// A user's action may keep the window still for half a second at most; each target is given
// the share of it that handling one input may take. An input that costs more is as much a
// fault as one that breaks a property: the bounds have let through something too dear.
// (libFuzzer's own -timeout, in whole seconds, catches an input that never ends.)
#define FUZZ_CHECK_TIME(timer, shareMs)                                                            \
    do {                                                                                           \
        const qint64 spent = (timer).elapsed();                                                    \
        if (spent > (shareMs)) {                                                                   \
            std::fprintf(stderr, "too dear: %lld ms, more than the share of %lld ms (%s:%d)\n",    \
                         static_cast<long long>(spent), static_cast<long long>(shareMs), __FILE__, \
                         __LINE__);                                                                \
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
