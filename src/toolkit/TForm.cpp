// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "toolkit/TForm.h"

#include "toolkit/AccessibleFactory.h"
#include "toolkit/Zoom.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// What a window manager's frame is taken to need before the window is first shown and its real
// frame is known: a title bar. Thin borders are left to the check once the frame is known.
const QMargins kFrameEstimate(0, 36, 0, 0);
// Below the zoom steps, a window squeezed onto a tiny screen gets no smaller than this.
constexpr double kLeast = 0.5;
// One notch of a mouse wheel.
constexpr int kWheelNotch = 120;

} // namespace

TForm::TForm(int clientWidth, int clientHeight, int borderWidth)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      m_designClient(clientWidth, clientHeight), m_borderWidth(borderWidth),
      m_client(new QWidget(this))
{
    AccessibleFactory::Install();
    setMinimumSize(LayoutSize(Zoom::kMin));
    resize(LayoutSize(1.0));
    placeClient();
    // Ctrl with a key or the wheel zooms wherever the pointer or the focus is in the window,
    // before a text box could take it for its own zoom.
    qApp->installEventFilter(this);
}

void TForm::SetClientSize(int clientWidth, int clientHeight)
{
    m_designClient = QSize(clientWidth, clientHeight);
    setMinimumSize(LayoutSize(Zoom::kMin));
    resize(LayoutSize(m_zoom));
    placeClient();
}

QSize TForm::LayoutSize(double factor) const
{
    return Zoom::scaled(factor, QRect(QPoint(),
                                      m_designClient + QSize(2 * m_borderWidth, 2 * m_borderWidth)))
        .size();
}

double TForm::FittingZoom(const QSize &area) const
{
    for (auto step = Zoom::kSteps.rbegin(); step != Zoom::kSteps.rend(); ++step) {
        const double factor = *step / 100.0;
        const QSize size = LayoutSize(factor);
        if (size.width() <= area.width() && size.height() <= area.height()) {
            return factor;
        }
    }
    const QSize design = LayoutSize(1.0);
    const double exact =
        std::min(double(area.width()) / design.width(), double(area.height()) / design.height());
    return std::max(kLeast, std::floor(exact * 100) / 100);
}

QMargins TForm::frameMargins() const
{
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    const QMargins real(client.left() - frame.left(), client.top() - frame.top(),
                        frame.right() - client.right(), frame.bottom() - client.bottom());
    return real.isNull() && !m_frameKnown ? kFrameEstimate : real;
}

QRect TForm::availableArea() const
{
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

bool TForm::isNormal() const
{
    return !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
}

double TForm::screenZoom() const
{
    const QRect available = availableArea();
    if (available.isEmpty()) {
        return Zoom::kMax;
    }
    const QMargins frame = frameMargins();
    return FittingZoom(available.size() -
                       QSize(frame.left() + frame.right(), frame.top() + frame.bottom()));
}

void TForm::SetZoom(double factor)
{
    m_wanted = std::clamp(factor, Zoom::kMin, Zoom::kMax);
    const bool normal = isNormal();
    double shown = std::min(m_wanted, screenZoom());
    if (!normal) {
        shown = std::min(shown, FittingZoom(size()));
    }
    applyZoom(shown);
    if (normal) {
        m_normalZoom = shown;
        resize(LayoutSize(shown));
        if (m_shown) {
            keepOnScreen();
        }
    }
}

void TForm::keepOnScreen()
{
    const QRect available = availableArea();
    if (available.isEmpty()) {
        return;
    }
    const QRect outer(frameGeometry().topLeft(), size().grownBy(frameMargins()));
    // A window grown past the screen's edge moves back in; one larger than the screen keeps
    // its title bar on it.
    const int left =
        std::max(available.left(), std::min(outer.left(), available.right() + 1 - outer.width()));
    const int top =
        std::max(available.top(), std::min(outer.top(), available.bottom() + 1 - outer.height()));
    if (left != outer.left() || top != outer.top()) {
        move(left, top);
    }
}

void TForm::ZoomIn()
{
    for (const int step : Zoom::kSteps) {
        if (step > m_zoom * 100 + 0.5) {
            SetZoom(step / 100.0);
            return;
        }
    }
}

void TForm::ZoomOut()
{
    for (auto step = Zoom::kSteps.rbegin(); step != Zoom::kSteps.rend(); ++step) {
        if (*step < m_zoom * 100 - 0.5) {
            SetZoom(*step / 100.0);
            return;
        }
    }
}

void TForm::ResetZoom()
{
    SetZoom(1.0);
}

void TForm::applyZoom(double factor)
{
    if (factor != m_zoom) {
        m_zoom = factor;
        Zoom::apply(this, factor);
        setMinimumSize(LayoutSize(std::min(Zoom::kMin, factor)));
    }
    placeClient();
}

void TForm::placeClient()
{
    const QSize layout = LayoutSize(m_zoom);
    const QPoint offset(std::max(0, (width() - layout.width()) / 2),
                        std::max(0, (height() - layout.height()) / 2));
    m_client->setGeometry(
        Zoom::scaled(m_zoom, QRect(QPoint(m_borderWidth, m_borderWidth), m_designClient))
            .translated(offset));
}

void TForm::Show()
{
    if (!m_shown) {
        m_shown = true;
        SetZoom(m_wanted);
        if (const QRect available = availableArea(); !available.isEmpty()) {
            const QMargins frame = frameMargins();
            QRect outer(QPoint(), LayoutSize(m_zoom).grownBy(frame));
            outer.moveCenter(available.center());
            // A window that does not fit keeps its title bar on the screen.
            move(std::max(outer.left(), available.left()), std::max(outer.top(), available.top()));
        }
    }
    show();
}

void TForm::resizeEvent(QResizeEvent *)
{
    if (size() != LayoutSize(m_zoom)) {
        const double fitting = FittingZoom(size());
        if (fitting != m_zoom) {
            applyZoom(fitting);
            if (isNormal()) {
                m_normalZoom = fitting;
            }
            return;
        }
    }
    placeClient();
}

void TForm::moveEvent(QMoveEvent *)
{
    // The window manager's frame becomes known once it has framed the window: what the
    // estimate kept back, or let through, is weighed again against the real frame.
    if (!m_frameKnown && isVisible() && frameGeometry() != geometry()) {
        m_frameKnown = true;
        if (isNormal() && std::abs(std::min(m_wanted, screenZoom()) - m_zoom) > 0.001) {
            SetZoom(m_wanted);
        }
    }
}

bool TForm::ownsEvent(QObject *watched) const
{
    const auto *widget = qobject_cast<const QWidget *>(watched);
    return widget && widget->window() == this;
}

bool TForm::zoomKey(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (!(modifiers & Qt::ControlModifier) || (modifiers & (Qt::AltModifier | Qt::MetaModifier))) {
        return false;
    }
    switch (event->key()) {
    case Qt::Key_Equal:
    case Qt::Key_Plus:
        ZoomIn();
        break;
    case Qt::Key_Minus:
        ZoomOut();
        break;
    case Qt::Key_0:
        ResetZoom();
        break;
    default:
        return false;
    }
    tellZoom();
    return true;
}

void TForm::tellZoom()
{
    if (OnZoomAsked) {
        OnZoomAsked(m_zoom, m_zoom < m_wanted - 0.001);
    }
}

bool TForm::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        return ownsEvent(watched) && zoomKey(static_cast<QKeyEvent *>(event));
    case QEvent::Wheel: {
        auto *wheel = static_cast<QWheelEvent *>(event);
        if (!ownsEvent(watched) || !(wheel->modifiers() & Qt::ControlModifier)) {
            return false;
        }
        // A touchpad sends small steps: they add up to notches.
        m_wheel += wheel->angleDelta().y();
        const bool notch = std::abs(m_wheel) >= kWheelNotch;
        for (; m_wheel >= kWheelNotch; m_wheel -= kWheelNotch) {
            ZoomIn();
        }
        for (; m_wheel <= -kWheelNotch; m_wheel += kWheelNotch) {
            ZoomOut();
        }
        if (notch) {
            tellZoom();
        }
        return true;
    }
    default:
        return false;
    }
}
