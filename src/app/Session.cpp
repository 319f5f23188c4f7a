// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "app/Session.h"

#include "deck/CardNames.h"
#include "meanings/TriadTable.h"
#include "toolkit/Zoom.h"

#include <QSettings>
#include <QStandardPaths>

namespace {

// The window's pages.
constexpr int kPages = 7;

// The value under `key` when it is a whole number within [least, most], else `fallback`.
int number(const QSettings &settings, const QString &key, int least, int most, int fallback)
{
    // toInt() clears ok for an empty string as it does for "12x", so a missing key takes the
    // fallback just as a malformed value does.
    bool ok = false;
    const int value = settings.value(key).toString().toInt(&ok);
    return ok && value >= least && value <= most ? value : fallback;
}

} // namespace

QString Session::defaultFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/torival/torival.conf");
}

Session Session::load(const QString &file)
{
    Session session;
    const QSettings settings(file, QSettings::IniFormat);
    // Each fallback is the fresh session's own value, so a bad key costs only itself.
    session.zoomPercent = number(settings, QStringLiteral("window/zoom"), Zoom::kSteps.front(),
                                 Zoom::kSteps.back(), session.zoomPercent);
    session.page = number(settings, QStringLiteral("window/page"), 0, kPages - 1, session.page);
    session.card = number(settings, QStringLiteral("cards/card"), 1, kCardCount, session.card);
    session.pairFirst = number(settings, QStringLiteral("pairs/first"), 1, kCardCount, 0);
    // A second card counts only with a first: if the first is missing or out of range, the second
    // is dropped unread.
    session.pairSecond =
        session.pairFirst ? number(settings, QStringLiteral("pairs/second"), 1, kCardCount, 0) : 0;
    session.triad =
        number(settings, QStringLiteral("triads/row"), 0, TriadTable::kRowCount - 1, session.triad);
    return session;
}

void Session::save(const QString &file) const
{
    QSettings settings(file, QSettings::IniFormat);
    // Removes what an earlier run stored; otherwise a key left out below would keep its old value
    // and come back at the next start.
    settings.clear();
    settings.setValue(QStringLiteral("window/zoom"), zoomPercent);
    settings.setValue(QStringLiteral("window/page"), page);
    // A page that shows nothing picked leaves its key out.
    const auto pick = [&settings](const QString &key, int value, bool picked) {
        if (picked) {
            settings.setValue(key, value);
        }
    };
    pick(QStringLiteral("cards/card"), card, card > 0);
    pick(QStringLiteral("pairs/first"), pairFirst, pairFirst > 0);
    pick(QStringLiteral("pairs/second"), pairSecond, pairFirst > 0 && pairSecond > 0);
    // Row 0 is a real pick, so the test is for zero or more, unlike the cards, which count from 1.
    pick(QStringLiteral("triads/row"), triad, triad >= 0);
    // Writes the values out now. A failure is only recorded in the settings' status and throws
    // nothing.
    settings.sync();
}
