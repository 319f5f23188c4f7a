// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

// One page of a TPageControl: a plain area below the row of tabs. Each page of the window is
// a class of its own built on it, holding its controls.
class TTabSheet : public QWidget {
public:
    explicit TTabSheet(QWidget *parent) : QWidget(parent) {}
};
