// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "toolkit/TApplication.h"

#include "core/Exception.h"

#include <QDebug>
#include <QKeyEvent>

namespace {

QString &title()
{
    static QString value;
    return value;
}

// The function-local static is built on first use, so installing or reading the display doesn't
// depend on the order in which other files' globals are set up.
TApplication::ErrorDisplay &errorDisplay()
{
    static TApplication::ErrorDisplay display;
    return display;
}

// Dispatch calls this from its catch blocks, so nothing may escape. With no display installed, or
// one that throws, the text goes to the log instead.
void show(const QString &message) noexcept
{
    const QString text = TApplication::ErrorText(message);
    if (errorDisplay()) {
        try {
            errorDisplay()(text);
            return;
        } catch (...) {
        }
    }
    qWarning().noquote() << text;
}

} // namespace

void TApplication::SetTitle(const QString &value)
{
    title() = value;
}

const QString &TApplication::Title()
{
    return title();
}

void TApplication::SetErrorDisplay(ErrorDisplay display)
{
    errorDisplay() = std::move(display);
}

void TApplication::Dispatch(const std::function<void()> &handler) noexcept
{
    try {
        // An empty handler throws std::bad_function_call, which the std::exception branch shows
        // like other errors.
        handler();
    } catch (const Exception &e) {
        show(e.message());
    } catch (const std::exception &e) {
        show(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        show(QStringLiteral("Unknown error"));
    }
}

void TApplication::Raise(const TNotifyEvent &event, QObject *sender) noexcept
{
    if (event) {
        Dispatch([&] { event(sender); });
    }
}

bool TApplication::RaiseKeyDown(const TKeyEvent &event, QObject *sender, QKeyEvent *key) noexcept
{
    if (!event) {
        return false;
    }
    // The handler changes this copy, not the event. If it throws before setting 0, the key stays
    // with the control; a 0 set before the throw still takes it.
    int code = key->key();
    Dispatch([&] { event(sender, code); });
    if (code != 0) {
        return false;
    }
    key->accept();
    return true;
}

QString TApplication::ErrorText(const QString &message)
{
    // Every character outside ASCII sorts above "." in the single-byte code page too.
    if (!message.isEmpty() && message.back().unicode() > u'.') {
        // "Saved" becomes "Saved.", while "Done!" and an empty message stay as they are.
        return message + u'.';
    }
    return message;
}
