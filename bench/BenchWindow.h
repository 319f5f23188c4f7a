// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

// What the timing programs of the window share: a control found by its name and picked as the
// keyboard would.
#include "BenchSupport.h"

#include "toolkit/TComboBox.h"

#include <QString>
#include <QWidget>

#include <stdexcept>
#include <string>

namespace BenchSupport {

template <class Control> Control *control(const QWidget &form, const char *name)
{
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

} // namespace BenchSupport
