// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QStringView>

#include <cstdint>
#include <vector>

// A set of strings numbered in the order they came, kept in one pool of characters: the search
// holds every distinct word of its texts and every stem this way, tens of thousands of short
// strings that would each be an allocation of their own in a QHash. Strings are never removed,
// and a table holds at most kMaxSize of them (a data folder at its bounds has some 1.3 million
// words, fewer distinct ones).
class StringTable {
public:
    // The string's number, or -1 when the table does not hold it.
    int find(QStringView string) const;
    // The string's number, the string added first when the table does not hold it yet (its
    // number is then the size before, and `added` is set).
    int findOrAdd(QStringView string, bool &added);
    // Room for as many strings of as many characters in all, so that adding them never moves
    // what the table holds (room never filled is never given memory by the system).
    void reserve(size_t strings, size_t characters);
    // Valid until the next string is added.
    QStringView at(int number) const;
    int size() const { return int(m_ends.size() - 1); }

    static constexpr int kMaxSize = (1 << 24) - 1;

private:
    static std::uint32_t hashOf(QStringView string);
    size_t slotOf(QStringView string, std::uint32_t hash) const;
    // A slot holds its string's number plus one in the low 24 bits (0: empty), and the top 8
    // bits of its hash above them, so that a probe rarely reads the pool: four bytes a slot,
    // for as many slots as fit in the processor's cache. The hashes are not kept beside:
    // growing, the table hashes its strings again, which costs less than holding them.
    static int numberIn(std::uint32_t slot) { return int(slot & kMaxSize) - 1; }
    void grow();

    std::vector<char16_t> m_pool;
    std::vector<std::uint32_t> m_ends{0}; // string n is [m_ends[n], m_ends[n + 1]) in the pool
    // Open addressing, a power of two long, at most half full.
    std::vector<std::uint32_t> m_slots;
};
