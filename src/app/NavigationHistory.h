// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

// The way back and forward through the places a user was taken from, as a browser keeps it.
// Only a jump makes a step: the user opened something from one place and was taken to
// another. Whatever the user does between jumps (bringing pages to the front by their tabs or
// keys, picking on a page) makes none, so that going back always returns to where the last
// jump started. Going back hands the place to return to and keeps the place left as the step
// forward; a new jump after going back drops the steps forward. A place is whatever its user
// needs to return to it; the oldest steps are forgotten beyond kDepth.
template <class Place> class NavigationHistory {
public:
    static constexpr std::size_t kDepth = 100;

    // A jump away from `from`: it becomes the step back, and the steps forward are gone.
    void Leave(Place from)
    {
        push(m_back, std::move(from));
        m_forward.clear();
    }

    // The place to go back to from `here`, which becomes the step forward; none when there is
    // no step back, and then `here` is not kept.
    std::optional<Place> Back(Place here) { return step(m_back, m_forward, std::move(here)); }
    // The place to go forward to from `here`, which becomes the step back; none when there is
    // no step forward.
    std::optional<Place> Forward(Place here) { return step(m_forward, m_back, std::move(here)); }

    bool CanGoBack() const { return !m_back.empty(); }
    bool CanGoForward() const { return !m_forward.empty(); }

private:
    static void push(std::vector<Place> &steps, Place place)
    {
        if (steps.size() == kDepth) {
            steps.erase(steps.begin());
        }
        steps.push_back(std::move(place));
    }

    static std::optional<Place> step(std::vector<Place> &from, std::vector<Place> &to, Place here)
    {
        if (from.empty()) {
            return std::nullopt;
        }
        Place there = std::move(from.back());
        from.pop_back();
        push(to, std::move(here));
        return there;
    }

    std::vector<Place> m_back;
    std::vector<Place> m_forward;
};
