// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "search/StringTable.h"

#include <algorithm>
#include <stdexcept>

namespace {
// The top 8 bits, 0xFF000000: the complement of the 24 bits that kMaxSize fills.
constexpr std::uint32_t kFingerprint = ~std::uint32_t(StringTable::kMaxSize);
} // namespace

std::uint32_t StringTable::hashOf(QStringView string)
{
    // FNV-1a over the characters, then mixed so that the low bits, which pick the slot, and
    // the top ones, kept in it, depend on every character.
    std::uint32_t hash = 2166136261u;
    for (const QChar c : string) {
        hash = (hash ^ c.unicode()) * 16777619u;
    }
    hash ^= hash >> 16;
    hash *= 0x85ebca6bu;
    hash ^= hash >> 13;
    return hash;
}

// Probes linearly from the hash's low bits to the string's slot, or to the empty one where it
// would go. The caller must see that slots exist; the search ends because at least half are empty.
size_t StringTable::slotOf(QStringView string, std::uint32_t hash) const
{
    const size_t mask = m_slots.size() - 1;
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const std::uint32_t probed = m_slots[slot];
        if (probed == 0 ||
            ((probed & kFingerprint) == (hash & kFingerprint) && at(numberIn(probed)) == string)) {
            return slot;
        }
    }
}

int StringTable::find(QStringView string) const
{
    if (m_slots.empty()) {
        return -1;
    }
    // An empty slot holds 0, which numberIn turns into -1.
    return numberIn(m_slots[slotOf(string, hashOf(string))]);
}

int StringTable::findOrAdd(QStringView string, bool &added)
{
    // Growing comes before the slot is looked up, since it would leave the reference below
    // dangling. With 64 slots, the call made at 32 strings doubles them: 2 * 33 > 64.
    if (2 * (size_t(size()) + 1) > m_slots.size()) {
        grow();
    }
    const std::uint32_t hash = hashOf(string);
    std::uint32_t &slot = m_slots[slotOf(string, hash)];
    added = slot == 0;
    if (added) {
        // Checked before anything is written, so a full table stays as it was; one number more
        // would spill into the fingerprint bits.
        if (size() == kMaxSize) {
            throw std::length_error("too many strings for a StringTable");
        }
        slot = (hash & kFingerprint) | std::uint32_t(size() + 1);
        for (const QChar c : string) {
            m_pool.push_back(c.unicode());
        }
        // Only this raises size(), so the slot above took the new string's number plus one.
        m_ends.push_back(std::uint32_t(m_pool.size()));
    }
    return numberIn(slot);
}

void StringTable::reserve(size_t strings, size_t characters)
{
    m_pool.reserve(characters);
    // One more for the leading 0.
    m_ends.reserve(strings + 1);
}

QStringView StringTable::at(int number) const
{
    const std::uint32_t start = m_ends[size_t(number)];
    return QStringView(m_pool.data() + start, qsizetype(m_ends[size_t(number) + 1] - start));
}

void StringTable::grow()
{
    m_slots.assign(std::max<size_t>(64, 2 * m_slots.size()), 0);
    const size_t mask = m_slots.size() - 1;
    for (int number = 0; number < size(); ++number) {
        const std::uint32_t hash = hashOf(at(number));
        size_t slot = hash & mask;
        // The strings are distinct, so the first empty slot will do without comparing.
        while (m_slots[slot] != 0) {
            slot = (slot + 1) & mask;
        }
        m_slots[slot] = (hash & kFingerprint) | std::uint32_t(number + 1);
    }
}
