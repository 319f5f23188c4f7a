// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QProxyStyle>

// A style for zoomed windows: the parts that a style sizes by itself, rather than by a control's
// bounds and font, grow with the zoom of the control's window too. Those are the scroll bars,
// which a reader with weak eyes most needs to hit.
class ZoomStyle : public QProxyStyle {
public:
    // Takes over `base`.
    explicit ZoomStyle(QStyle *base);

    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override;
};
