// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "toolkit/TApplication.h"

#include <QApplication>
#include <QString>

// For the targets that load into the window's controls: an application on the offscreen
// platform, made once and kept for the run, whose error display hands each message to `shown`.
inline void startFuzzApplication(QString *shown)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    new QApplication(argc, argv);
    TApplication::SetErrorDisplay([shown](const QString &text) { *shown = text; });
}
