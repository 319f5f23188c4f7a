// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "toolkit/Zoom.h"

#include <QVariant>
#include <QWidget>

#include <cmath>
#include <functional>

namespace {

// The zoom's state lives in dynamic properties of the widgets themselves: the factor on the
// window, the design values on each control that was given them.
constexpr const char *kFactor = "torivalZoom";
constexpr const char *kGeometry = "torivalDesignGeometry";
constexpr const char *kFont = "torivalDesignFont";
constexpr const char *kMargins = "torivalDesignMargins";

QFont scaledFont(QFont font, double factor)
{
    // The design font must be sized in pixels: one sized in points reports a pixel size of -1 and
    // would end up 1 pixel high.
    font.setPixelSize(qMax(1, Zoom::scaled(factor, font.pixelSize())));
    return font;
}

// Parents before their children, so that a child's font is set after the one it inherits.
void forEachControl(QWidget *widget, const std::function<void(QWidget *)> &visit)
{
    visit(widget);
    for (QObject *child : widget->children()) {
        // A child that is a window of its own, such as a dialog, is skipped with all it holds,
        // since factor() looks for its factor on that window.
        if (auto *control = qobject_cast<QWidget *>(child); control && !control->isWindow()) {
            forEachControl(control, visit);
        }
    }
}

} // namespace

double Zoom::factor(const QWidget *control)
{
    const QVariant value = control->window()->property(kFactor);
    return value.isValid() ? value.toDouble() : 1.0;
}

int Zoom::scaled(double factor, int designPixels)
{
    return int(std::lround(designPixels * factor));
}

int Zoom::scaled(const QWidget *control, int designPixels)
{
    return scaled(factor(control), designPixels);
}

QRect Zoom::scaled(double factor, const QRect &design)
{
    const int left = scaled(factor, design.left());
    const int top = scaled(factor, design.top());
    // The size is the distance between rounded edges. At 1.5, a left of 1 and a width of 1 give
    // edges 2 and 3, and a neighbour starting at 2 also lands on 3; scaling the width by itself
    // would give 2 and overlap it.
    return {left, top, scaled(factor, design.left() + design.width()) - left,
            scaled(factor, design.top() + design.height()) - top};
}

void Zoom::setDesignGeometry(QWidget *control, const QRect &bounds)
{
    // The unscaled bounds are kept, so each later zoom starts from the design and rounding never
    // adds up over several changes.
    control->setProperty(kGeometry, bounds);
    control->setGeometry(scaled(factor(control), bounds));
}

void Zoom::setDesignFont(QWidget *control, const QFont &font)
{
    control->setProperty(kFont, font);
    control->setFont(scaledFont(font, factor(control)));
}

void Zoom::setDesignMargins(QWidget *control, const QMargins &margins)
{
    control->setProperty(kMargins, QVariant::fromValue(margins));
    const double f = factor(control);
    control->setContentsMargins(scaled(f, margins.left()), scaled(f, margins.top()),
                                scaled(f, margins.right()), scaled(f, margins.bottom()));
}

// `window` must be a top-level widget, because factor() reads the property from control->window()
// and would miss it on an inner one.
void Zoom::apply(QWidget *window, double factor)
{
    // This pass runs before the factor is stored, so a control that asks for its factor in
    // ZoomChanging() still gets the old one.
    forEachControl(window, [](QWidget *control) {
        if (auto *zoomable = dynamic_cast<Zoomable *>(control)) {
            zoomable->ZoomChanging();
        }
    });
    // The setters below read the factor back from the window, so it has to be stored before they
    // run.
    window->setProperty(kFactor, factor);
    forEachControl(window, [](QWidget *control) {
        // A control with no recorded value keeps what it has; the others are set again from their
        // record.
        if (const QVariant font = control->property(kFont); font.isValid()) {
            setDesignFont(control, font.value<QFont>());
        }
        if (const QVariant bounds = control->property(kGeometry); bounds.isValid()) {
            setDesignGeometry(control, bounds.toRect());
        }
        if (const QVariant margins = control->property(kMargins); margins.isValid()) {
            setDesignMargins(control, margins.value<QMargins>());
        }
    });
    // A separate last pass lets a control measure others at their new size, as TPageControl does
    // with the size hint of its row of tabs.
    forEachControl(window, [](QWidget *control) {
        if (auto *zoomable = dynamic_cast<Zoomable *>(control)) {
            zoomable->ZoomChanged();
        }
    });
}
