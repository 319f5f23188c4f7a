// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

// What the timing programs of the window share: the error box replaced by a record of what it
// would show, a control found by its name, picked as the keyboard would, and clicked as the mouse
// does.
#include "BenchSupport.h"

#include "toolkit/TApplication.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TPageControl.h"

#include <QApplication>
#include <QMouseEvent>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <stdexcept>
#include <string>

namespace BenchSupport {

// What the window would have shown in its error box, from the moment this is made: a window
// that shows an error is not doing what the bench times, so the bench stops there.
class ShownErrors {
public:
    ShownErrors()
    {
        TApplication::SetErrorDisplay([this](const QString &text) { m_texts.append(text); });
    }
    ShownErrors(const ShownErrors &) = delete;
    ShownErrors &operator=(const ShownErrors &) = delete;

    void failIfAny(const char *when) const
    {
        if (!m_texts.isEmpty()) {
            throw std::runtime_error(std::string("error shown while ") + when + ": " +
                                     m_texts.join(u" | ").toStdString());
        }
    }

private:
    QStringList m_texts;
};

template <class Control> Control *control(const QWidget &form, const char *name)
{
    // The window makes a page when it is first needed: every page is made before a control is
    // looked for.
    for (QWidget *widget : form.findChildren<QWidget *>(QStringLiteral("PageControl1"))) {
        if (auto *pages = dynamic_cast<TPageControl *>(widget)) {
            for (int i = 0; i < pages->PageCount(); ++i) {
                pages->Page(i);
            }
        }
    }
    // Most controls have no meta-object of their own: the class the compiler knows decides.
    for (QWidget *widget : form.findChildren<QWidget *>(QString::fromLatin1(name))) {
        if (auto *found = dynamic_cast<Control *>(widget)) {
            return found;
        }
    }
    throw std::runtime_error(std::string("the window has no ") + name + " of the expected class");
}

// Picks an entry as the keyboard would, through the list's own events.
inline void pick(const QWidget &form, const char *list, int entry)
{
    auto *box = control<TComboBox>(form, list);
    box->setCurrentIndex(entry);
    Q_EMIT box->activated(entry);
}

// A left click in the middle of a control, pressed and let go as the mouse delivers them.
inline void click(QWidget *target)
{
    const QPointF at = QRectF(target->rect()).center();
    const QPointF global = target->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

} // namespace BenchSupport
