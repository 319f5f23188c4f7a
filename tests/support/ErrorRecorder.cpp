// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "support/ErrorRecorder.h"

#include "toolkit/TApplication.h"

// Collects the application's error texts in a list. The handler captures this, so the destructor
// must replace it; it sets an empty display, not an earlier one.
ErrorRecorder::ErrorRecorder()
{
    TApplication::SetErrorDisplay([this](const QString &text) { m_texts.append(text); });
}

ErrorRecorder::~ErrorRecorder()
{
    TApplication::SetErrorDisplay({});
}

QStringList ErrorRecorder::take()
{
    QStringList texts = m_texts;
    m_texts.clear();
    return texts;
}
