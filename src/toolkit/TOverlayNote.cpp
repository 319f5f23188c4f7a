// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "toolkit/TOverlayNote.h"

#include "toolkit/AccessibleFactory.h"
#include "toolkit/ControlFont.h"
#include "toolkit/Zoom.h"

#include <QAccessible>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// The design's sizes, in pixels at 100 %.
constexpr int kFirstLine = 28;
constexpr int kOtherLines = 15;
constexpr int kPadding = 16;
constexpr int kRounding = 10;

} // namespace

// The window becomes the parent, so the note is placed in its coordinates and deleted with it.
TOverlayNote::TOverlayNote(QWidget *window) : QWidget(window)
{
    AccessibleFactory::Install();
    setObjectName(QStringLiteral("overlayNote"));
    // Clicks go through to what lies beneath the note.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // An explicit hide keeps a child from appearing along with its window; the note waits for
    // Show.
    hide();
    m_shown.setSingleShot(true);
    m_shown.setInterval(kShownMs);
    // One chain ends each showing: the timer runs out once, the fade starts, and its natural
    // finish hides the widget.
    connect(&m_shown, &QTimer::timeout, this, [this] { m_fade.start(); });
    m_fade.setStartValue(1.0);
    m_fade.setEndValue(0.0);
    m_fade.setDuration(kFadeMs);
    connect(&m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_opacity = value.toDouble();
        update();
    });
    connect(&m_fade, &QVariantAnimation::finished, this, &QWidget::hide);
    // It stays in the middle of the window as the window changes its size.
    window->installEventFilter(this);
}

void TOverlayNote::Show(const QString &text)
{
    // A fade cut short here does not emit finished, so it cannot hide the note that is about to
    // appear.
    m_fade.stop();
    m_opacity = 1.0;
    const QString said = text.split(u'\n').join(QStringLiteral(", "));
    // Compared before the name is overwritten below. A text of "Saved" and "Page 3" on two lines
    // is named "Saved, Page 3".
    const bool again = accessibleName() == said;
    m_text = text;
    setAccessibleName(said);
    if (again && isVisible()) {
        // The same words said once more, as the key was pressed once more.
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    place();
    raise();
    show();
    update();
    // Starting a running timer begins its interval anew, so repeated calls keep the note up.
    m_shown.start();
}

QFont TOverlayNote::lineFont(bool first) const
{
    QFont font = ControlFont::font(Zoom::scaled(this, first ? kFirstLine : kOtherLines));
    font.setBold(first);
    return font;
}

void TOverlayNote::place()
{
    const QStringList lines = m_text.split(u'\n');
    int width = 0;
    int height = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QFontMetrics metrics(lineFont(i == 0));
        width = std::max(width, metrics.horizontalAdvance(lines.at(i)));
        height += metrics.height();
    }
    const int padding = Zoom::scaled(this, kPadding);
    QRect bounds(0, 0, width + 2 * padding, height + 2 * padding);
    bounds.moveCenter(parentWidget()->rect().center());
    setGeometry(bounds);
}

void TOverlayNote::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Multiplies the alpha of ground and words alike, so both fade together.
    painter.setOpacity(m_opacity);
    // Light words on a dark ground, readable over any page and any desktop's colours.
    QPainterPath ground;
    const double rounding = Zoom::scaled(this, kRounding);
    ground.addRoundedRect(QRectF(rect()), rounding, rounding);
    painter.fillPath(ground, QColor(32, 32, 32, 225));
    painter.setPen(Qt::white);
    const int padding = Zoom::scaled(this, kPadding);
    int top = padding;
    const QStringList lines = m_text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QFont font = lineFont(i == 0);
        // The same fonts and heights as in place(), so that the lines fill exactly the height
        // reserved there.
        const int height = QFontMetrics(font).height();
        painter.setFont(font);
        painter.drawText(QRect(0, top, width(), height), Qt::AlignHCenter | Qt::AlignVCenter,
                         lines.at(i));
        top += height;
    }
}

bool TOverlayNote::eventFilter(QObject *watched, QEvent *event)
{
    // A hidden note needs no move, as Show places it afresh. The event is passed on, so the window
    // still handles its own resize.
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible()) {
        place();
    }
    return QWidget::eventFilter(watched, event);
}
