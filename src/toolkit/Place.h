// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "toolkit/Zoom.h"

#include <QString>

// Names a control after the window's definition and puts it at its place on its parent, at the
// window's zoom.
template <class Control>
Control *place(Control *control, const char *name, int left, int top, int width, int height)
{
    control->setObjectName(QString::fromLatin1(name));
    Zoom::setDesignGeometry(control, QRect(left, top, width, height));
    return control;
}
