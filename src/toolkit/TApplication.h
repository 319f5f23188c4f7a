// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <functional>

class QKeyEvent;
class QObject;

// Signature of every event handler: it receives the control that raised the event.
using TNotifyEvent = std::function<void(QObject *Sender)>;
// Signature of a key handler: it receives the key's code and sets it to 0 to take the key, so
// that the control does not act on it too.
using TKeyEvent = std::function<void(QObject *Sender, int &Key)>;

// The application object: its title, and the one point through which every event
// reaches the program's handlers, so that an error a handler raises ends that handler
// and is shown in one place.
class TApplication {
public:
    using ErrorDisplay = std::function<void(const QString &text)>;

    static void SetTitle(const QString &title);
    static const QString &Title();

    // Replaces the default error display (the program installs its error box; tests
    // install a recorder).
    static void SetErrorDisplay(ErrorDisplay display);

    // Runs one handler to its end; an error it raises is shown and swallowed.
    static void Dispatch(const std::function<void()> &handler) noexcept;
    static void Raise(const TNotifyEvent &event, QObject *sender) noexcept;
    // Hands a key pressed in a control to its key handler; true when the handler took the key
    // (the event is then accepted, and the control must not act on it).
    static bool RaiseKeyDown(const TKeyEvent &event, QObject *sender, QKeyEvent *key) noexcept;

    // The text the error display shows for a message: a full stop is added unless
    // the message already ends in a character at or below ".".
    static QString ErrorText(const QString &message);
};
