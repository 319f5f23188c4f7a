// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// A library of the layers' check: its links are what is checked, not its code.
