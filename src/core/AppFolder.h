// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/FilePath.h"

// The folder of the running executable, ending in "/": the data folder lies in it.
class AppFolder {
public:
    // As the system knows it (not from the command line or the environment), through any
    // links to the executable, byte for byte whatever the folders' names are encoded in.
    // Raises if the system cannot tell.
    static FilePath ofExecutable();
};
