// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "support/Controls.h"
#include "support/DataFolder.h"
#include "support/ErrorRecorder.h"

#include "app/MainForm.h"

// The program's window on a complete data folder of its own and a journal of its own (made
// only when the test saves to it), shown on one page, with the error box replaced by a
// recorder.
struct FormFixture {
    explicit FormFixture(PageId page);
    // On a folder of that name, given as the file system's bytes (see DataFolder).
    FormFixture(PageId page, const QByteArray &folderName);

    // The error text for a data file that is missing, in a folder named in UTF-8.
    QString cannotOpen(const QString &relative) const;

    struct CompleteFolder : DataFolder {
        explicit CompleteFolder(const QByteArray &name) : DataFolder(name) { fillComplete(); }
    };

    CompleteFolder folder;
    ErrorRecorder errors;
    TMainForm form;
    Controls ui{form};
};
