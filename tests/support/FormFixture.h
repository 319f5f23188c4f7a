// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "support/Controls.h"
#include "support/DataFolder.h"
#include "support/ErrorRecorder.h"

#include "app/MainForm.h"

// The program's window on a complete data folder of its own, shown on one page, with the
// error box replaced by a recorder.
struct FormFixture {
    explicit FormFixture(int page);

    // The error text for a data file that is missing.
    QString cannotOpen(const QString &relative) const;

    struct CompleteFolder : DataFolder {
        CompleteFolder() { fillComplete(); }
    };

    CompleteFolder folder;
    ErrorRecorder errors;
    TMainForm form;
    Controls ui{form};
};
