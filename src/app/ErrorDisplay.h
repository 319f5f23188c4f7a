// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// The program's error box: modal, captioned with the application's title, a stop icon
// and one OK button; its text is plain text, shown whole however long a path it names, and
// the user can select and copy it.
void showErrorBox(const QString &text);
