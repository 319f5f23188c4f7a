// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

// How the toolkit's controls present themselves to assistive technology: a picture box is an
// image named after what it shows, and a static text exposes the text it shows, so that a
// screen reader reads the text itself. Qt asks the factory for every object; the controls
// install it before the first of them exists.
class AccessibleFactory {
public:
    static void Install();
};
