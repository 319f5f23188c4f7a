// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// Built as part of the pages library, this must not compile: the window stands above the
// pages, so its header is out of their reach.
#include "app/MainForm.h"
