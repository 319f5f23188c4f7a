// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLabel>

// A caption that never wraps. With AutoSize on (the default) its width follows its text.
class TLabel : public QLabel {
public:
    TLabel(QWidget *parent, int pixelHeight, const QColor &color);

    void SetCaption(const QString &caption);
    QString Caption() const { return text(); }
    void SetAutoSize(bool on);
    void SetAlignment(Qt::Alignment horizontal);

private:
    void fit();

    bool m_autoSize = true;
};
