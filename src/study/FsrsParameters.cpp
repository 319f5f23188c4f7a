// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "study/FsrsParameters.h"

#include <utility>

namespace {

// The bounds FSRS-6's optimiser keeps each weight in, as ts-fsrs gives them for a scheduler
// without same-day steps.
constexpr std::array<std::pair<double, double>, FsrsParameters::kWeights> kBounds = {{
    {0.001, 100}, {0.001, 100},  {0.001, 100}, {0.001, 100},  // first stability
    {1, 10},      {0.001, 4},    {0.001, 4},   {0.001, 0.75}, // difficulty
    {0, 4.5},     {0, 0.8},      {0.001, 3.5},                // recall
    {0.001, 5},   {0.001, 0.25}, {0.001, 0.9}, {0, 4},        // lapse
    {0, 1},       {1, 6},                                     // Hard, Easy
    {0, 2},       {0, 2},        {0, 0.8},                    // same day
    {0.1, 0.8},                                               // decay
}};

} // namespace

bool FsrsParameters::isValid() const
{
    for (int i = 0; i < kWeights; ++i) {
        // Written so that NaN fails too.
        if (!(weights[i] >= kBounds[i].first && weights[i] <= kBounds[i].second)) {
            return false;
        }
    }
    return desiredRetention > 0 && desiredRetention < 1 && maximumInterval >= 1;
}
