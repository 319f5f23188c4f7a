// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "toolkit/ControlFont.h"

namespace ControlFont {

// Makes a control's font at a pixel height, registering the substitute family once, before the
// first font that names the classic one is created.
QFont font(int pixelHeight)
{
    static const bool substituted = [] {
        QFont::insertSubstitution(QString::fromLatin1(kFamily), QString::fromLatin1(kSubstitute));
        return true;
    }();
    (void)substituted;
    QFont f(QString::fromLatin1(kFamily));
    f.setPixelSize(pixelHeight);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

} // namespace ControlFont
