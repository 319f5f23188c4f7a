// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

// What the program answers on its command line before it opens any window: its help, its
// version, or a short refusal of anything else. With no argument of its own it opens its
// window; Qt's standard options (-platform, -style, -reverse…) are left for QApplication.
class CommandLine {
public:
    struct Answer {
        bool openWindow = true;
        int exitCode = 0;
        QString out; // for standard output
        QString err; // for standard error
        // A style was named with -style: the window takes it instead of its own.
        bool styleGiven = false;
    };

    // `arguments` as the system passed them, the program's own name first.
    static Answer answer(const QStringList &arguments);
};
