// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QStringList>

// Takes the place of the error box while it lives, keeping each text that would have
// been shown.
class ErrorRecorder {
public:
    ErrorRecorder();
    ~ErrorRecorder();

    const QStringList &texts() const { return m_texts; }
    QStringList take();

private:
    QStringList m_texts;
};
