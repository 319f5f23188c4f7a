// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "toolkit/ZoomStyle.h"

#include "toolkit/Zoom.h"

// Passes metrics through from the base style, except the thickness of scroll bars and the least
// length of their sliders, which it multiplies by the zoom factor of the widget's window.
ZoomStyle::ZoomStyle(QStyle *base) : QProxyStyle(base) {}

int ZoomStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                           const QWidget *widget) const
{
    const int pixels = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_ScrollBarExtent:
    case PM_ScrollBarSliderMin:
        return widget ? Zoom::scaled(widget, pixels) : pixels;
    default:
        return pixels;
    }
}
