// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "toolkit/Zoom.h"

#include <QLabel>

// A caption that never wraps. With AutoSize on (the default) its width follows its text.
class TLabel : public QLabel, public Zoomable {
public:
    TLabel(QWidget *parent, int pixelHeight, const QColor &color);

    void SetCaption(const QString &caption);
    QString Caption() const { return text(); }
    void SetAutoSize(bool on);
    void SetAlignment(Qt::Alignment horizontal);

    void ZoomChanged() override { fit(); }

private:
    void fit();

    bool m_autoSize = true;
};
