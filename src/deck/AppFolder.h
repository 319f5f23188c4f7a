// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// The folder of the running executable, ending in "/": every data path starts with it.
// It is empty until the window's creation fixes it.
class AppFolder {
public:
    static const QString &Path() { return m_path; }
    static void Set(const QString &folder) { m_path = folder; }
    static void Clear() { m_path.clear(); }

    // The executable's own folder, as the system knows it (not from the command line or
    // the environment). Raises if the system cannot tell.
    static QString ofExecutable();

private:
    static inline QString m_path;
};
