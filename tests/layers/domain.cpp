// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// Built as part of the search, this must not compile: the search is of the domain, and the
// widgets are out of its reach.
#include "toolkit/TMemo.h"
