// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

// One page of a TPageControl: a plain area whose caption stands on its tab button.
class TTabSheet : public QWidget {
public:
    TTabSheet(QWidget *parent, const QString &caption) : QWidget(parent), m_caption(caption) {}

    const QString &Caption() const { return m_caption; }

private:
    QString m_caption;
};
