// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

// What the program answers on its command line before it opens any window: its help, its
// version, or a short refusal of anything else. With no argument at all it opens its window.
class CommandLine {
public:
    struct Answer {
        bool openWindow = true;
        int exitCode = 0;
        QString out; // for standard output
        QString err; // for standard error
    };

    // `arguments` as the system passed them, the program's own name first.
    static Answer answer(const QStringList &arguments);
};
