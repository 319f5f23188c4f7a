// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <array>

// What FsrsScheduler is set with: the 21 weights of FSRS-6, the chance of recall it aims for
// when the next review comes and the longest interval it gives. A default-made value holds
// FSRS-6's published default weights, a retention of 0.9 and a hundred years, the defaults of
// ts-fsrs 6.0.1, whose scheduler ours is checked against.
struct FsrsParameters {
    static constexpr int kWeights = 21;
    using Weights = std::array<double, kWeights>;

    // FSRS-6's defaults, fitted by its authors on many users' reviews. The same-day terms are
    // not used here (see FsrsScheduler).
    static constexpr Weights kDefaultWeights = {
        0.212,  1.2931, 2.3065, 8.2956, // first stability
        6.4133, 0.8334, 3.0194, 0.001,  // difficulty
        1.8722, 0.1666, 0.796,          // recall
        1.4835, 0.0614, 0.2629, 1.6483, // lapse
        0.6014, 1.8729,                 // Hard, Easy
        0.5425, 0.0912, 0.0658,         // same day
        0.1542,                         // decay
    };

    Weights weights = kDefaultWeights;
    double desiredRetention = 0.9;
    int maximumInterval = 36500;

    // Whether each weight lies within the bounds FSRS-6 fits them in, the retention strictly
    // between 0 and 1 and the maximum interval a day at least: the scheduler's formulas hold
    // only for such values (a decay of 0 has no forgetting curve at all).
    bool isValid() const;
};
