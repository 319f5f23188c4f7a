// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "toolkit/Zoom.h"

#include <QBoxLayout>
#include <QSpacerItem>
#include <QVariant>
#include <QWidget>

#include <cmath>
#include <functional>

namespace {

// Keeps each design value as a dynamic property on the widget or layout it belongs to, and derives
// the pixels on screen from it. The setters record a value and then show it at the window's
// factor; apply() stores a new factor on the window and feeds the recorded values through the same
// setters. Since each zoom starts from the design and not from the pixels now shown, rounding does
// not add up over repeated zooms. The property names below tie the two halves together.
constexpr const char *kFactor = "torivalZoom";
constexpr const char *kGeometry = "torivalDesignGeometry";
constexpr const char *kFont = "torivalDesignFont";
constexpr const char *kMargins = "torivalDesignMargins";
constexpr const char *kLayoutMargins = "torivalDesignLayoutMargins";
constexpr const char *kSpacing = "torivalDesignSpacing";
constexpr const char *kMinimumSize = "torivalDesignMinimumSize";
constexpr const char *kFixedSize = "torivalDesignFixedSize";

// The design font must carry a pixel size: one set in points reports -1 here and ends up at the
// floor of 1, the smallest size setPixelSize accepts.
QFont scaledFont(QFont font, double factor)
{
    font.setPixelSize(qMax(1, Zoom::scaled(factor, font.pixelSize())));
    return font;
}

QMargins scaledMargins(double factor, const QMargins &margins)
{
    return {Zoom::scaled(factor, margins.left()), Zoom::scaled(factor, margins.top()),
            Zoom::scaled(factor, margins.right()), Zoom::scaled(factor, margins.bottom())};
}

// A layout knows its window only once it sits on a widget, itself or through its parents.
double layoutFactor(const QLayout *layout)
{
    const QWidget *widget = layout->parentWidget();
    return widget ? Zoom::factor(widget) : 1.0;
}

// Room added by hand to a row or a column: a spacer that keeps the design's length.
class DesignSpacing : public QSpacerItem {
public:
    DesignSpacing(int pixels, bool across) : QSpacerItem(0, 0), m_pixels(pixels), m_across(across)
    {
    }

    void show(double factor)
    {
        // Computed from the design's length each time: 10 at 1.25 is 12.5, shown as 13.
        const int length = Zoom::scaled(factor, m_pixels);
        if (m_across) {
            changeSize(length, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
        } else {
            changeSize(0, length, QSizePolicy::Minimum, QSizePolicy::Fixed);
        }
    }

private:
    int m_pixels;
    bool m_across;
};

void showLayout(QLayout *layout, double factor)
{
    // A layout with no recorded margins or spacing keeps what it has; only values set through
    // setDesignLayout are scaled.
    if (const QVariant margins = layout->property(kLayoutMargins); margins.isValid()) {
        layout->setContentsMargins(scaledMargins(factor, margins.value<QMargins>()));
    }
    if (const QVariant spacing = layout->property(kSpacing); spacing.isValid()) {
        layout->setSpacing(Zoom::scaled(factor, spacing.toInt()));
    }
    for (int i = 0; i < layout->count(); ++i) {
        // Other items, plain spacers included, are passed over. Gaps inside a nested layout are
        // reached when forEachLayout visits that layout.
        if (auto *room = dynamic_cast<DesignSpacing *>(layout->itemAt(i))) {
            room->show(factor);
        }
    }
    // A spacer's new length alone would not tell the layout.
    layout->invalidate();
}

// A layout and the layouts nested in it, outer ones first.
void forEachLayout(QLayout *layout, const std::function<void(QLayout *)> &visit)
{
    visit(layout);
    for (int i = 0; i < layout->count(); ++i) {
        if (QLayout *inner = layout->itemAt(i)->layout()) {
            forEachLayout(inner, visit);
        }
    }
}

// Parents before their children, so that a child's font is set after the one it inherits.
void forEachControl(QWidget *widget, const std::function<void(QWidget *)> &visit)
{
    visit(widget);
    // The list is walked in place, so a visit must not add, remove or restack siblings of the
    // control it is given. Child windows are left out, as they carry a factor of their own.
    for (QObject *child : widget->children()) {
        if (auto *control = qobject_cast<QWidget *>(child); control && !control->isWindow()) {
            forEachControl(control, visit);
        }
    }
}

// Lays out every layout of the window at once, outer widgets before the ones inside them,
// rather than at the next turn of the event loop, so that a control is at its new size when it
// is told of the zoom, and so that what a control did to its own size is laid right after.
void layOut(QWidget *window)
{
    forEachControl(window, [](QWidget *control) {
        if (QLayout *layout = control->layout()) {
            // activate() does nothing for a layout that believes it is up to date, so it is marked
            // stale first.
            layout->invalidate();
            layout->activate();
        }
    });
}

} // namespace

double Zoom::factor(const QWidget *control)
{
    const QVariant value = control->window()->property(kFactor);
    return value.isValid() ? value.toDouble() : 1.0;
}

int Zoom::scaled(double factor, int designPixels)
{
    // Halves round away from zero, for negative lengths too: -1 at 1.5 becomes -2.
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
    // The far edge is left plus width, as QRect::right() is one pixel less. At 1.25, a control at
    // 10 with width 10 runs from 13 to 25, so it is 12 wide and meets a neighbour designed at 20;
    // scaling the width alone would give 13 and overlap it by a pixel.
    return {left, top, scaled(factor, design.left() + design.width()) - left,
            scaled(factor, design.top() + design.height()) - top};
}

void Zoom::setDesignGeometry(QWidget *control, const QRect &bounds)
{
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
    control->setContentsMargins(scaledMargins(factor(control), margins));
}

void Zoom::setDesignLayout(QLayout *layout, const QMargins &margins, int spacing)
{
    layout->setProperty(kLayoutMargins, QVariant::fromValue(margins));
    layout->setProperty(kSpacing, spacing);
    showLayout(layout, layoutFactor(layout));
}

void Zoom::addDesignSpacing(QBoxLayout *layout, int pixels)
{
    const QBoxLayout::Direction direction = layout->direction();
    // The direction is read once, so a later change of the layout's direction does not turn the
    // gap.
    auto *room = new DesignSpacing(pixels, direction == QBoxLayout::LeftToRight ||
                                               direction == QBoxLayout::RightToLeft);
    // Sized before it is added, so the layout never sees it at zero length; the layout then owns
    // it.
    room->show(layoutFactor(layout));
    layout->addItem(room);
}

void Zoom::setDesignMinimumSize(QWidget *control, const QSize &size)
{
    control->setProperty(kMinimumSize, size);
    const double f = factor(control);
    control->setMinimumSize(scaled(f, size.width()), scaled(f, size.height()));
}

void Zoom::setDesignFixedSize(QWidget *control, const QSize &size)
{
    control->setProperty(kFixedSize, size);
    const double f = factor(control);
    // Fixing a direction at 0 would collapse the control, so it is skipped. That does not release
    // a size fixed by an earlier call.
    if (size.width() > 0) {
        control->setFixedWidth(scaled(f, size.width()));
    }
    if (size.height() > 0) {
        control->setFixedHeight(scaled(f, size.height()));
    }
}

// Needs a real top-level window: the setters look the factor up through control->window(), so one
// stored on a child would not be found.
void Zoom::apply(QWidget *window, double factor)
{
    // Runs before the factor is stored, so a control asking for its factor in ZoomChanging still
    // gets the old one.
    forEachControl(window, [](QWidget *control) {
        if (auto *zoomable = dynamic_cast<Zoomable *>(control)) {
            zoomable->ZoomChanging();
        }
    });
    // Must precede the setters below, which read the factor back from the window.
    window->setProperty(kFactor, factor);
    forEachControl(window, [factor](QWidget *control) {
        if (const QVariant font = control->property(kFont); font.isValid()) {
            setDesignFont(control, font.value<QFont>());
        }
        if (const QVariant bounds = control->property(kGeometry); bounds.isValid()) {
            setDesignGeometry(control, bounds.toRect());
        }
        if (const QVariant margins = control->property(kMargins); margins.isValid()) {
            setDesignMargins(control, margins.value<QMargins>());
        }
        if (const QVariant size = control->property(kMinimumSize); size.isValid()) {
            setDesignMinimumSize(control, size.toSize());
        }
        if (const QVariant size = control->property(kFixedSize); size.isValid()) {
            setDesignFixedSize(control, size.toSize());
        }
        if (QLayout *layout = control->layout()) {
            // Nested layouts are not widgets, so the walk over controls misses them and they are
            // visited from the control's top layout.
            forEachLayout(layout, [factor](QLayout *inner) { showLayout(inner, factor); });
        }
    });
    layOut(window);
    forEachControl(window, [](QWidget *control) {
        if (auto *zoomable = dynamic_cast<Zoomable *>(control)) {
            zoomable->ZoomChanged();
        }
    });
    layOut(window);
}
