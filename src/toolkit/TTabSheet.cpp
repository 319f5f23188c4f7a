// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "toolkit/TTabSheet.h"

#include "toolkit/Zoom.h"

#include <QLayout>

void TTabSheet::setDesignLayout(QLayout *layout, const QMargins &margins, int spacing)
{
    setLayout(layout);
    // The page control sizes its pages; a long caption is cut rather than widening the page
    // past the window.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    Zoom::setDesignLayout(layout, margins, spacing);
}
