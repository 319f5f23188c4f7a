// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// A card's description divided by its headings, each part weighed by how much a word standing
// there says of the card. Every description has the same sections («Ключевые слова», «Общее
// значение», «Работа и деньги», …), so a word of a heading says least: «деньги» of «Работа и
// деньги» stands in all 36. A word in any section's prose says more, one in the general meaning
// more again, and one among the key words most, as much as the card's name. A heading is a line
// of at most 60 characters that ends in a letter or a digit, stands first or after a blank
// line, and has a line of text under it; a description without one is all prose.
namespace CardSections {

enum class Weight : std::uint8_t { Heading, Prose, GeneralMeaning, KeyWords };

struct Part {
    qsizetype end; // it begins where the part before it ends, the first at 0
    Weight weight;
};

// The parts in order, the last ending at the text's end; none for an empty text.
std::vector<Part> of(const QString &description);

} // namespace CardSections
