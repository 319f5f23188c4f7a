// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "support/DataFolder.h"

#include "support/GifWriter.h"

#include "deck/CardNames.h"

#include <QImage>

// Writes the texts and one plain-coloured GIF for each card, then turns a picture back into its
// card number by comparing against the same colours.
void DataFolder::fillComplete() const
{
    fillTexts();
    for (int n = 1; n <= kCardCount; ++n) {
        write(QStringLiteral("cards/img/%1.gif").arg(n),
              GifWriter::solid(33, 43, GifWriter::cardColour(n)));
    }
}

int DataFolder::cardIn(const QImage &picture)
{
    if (picture.isNull()) {
        return 0;
    }
    for (int n = 1; n <= kCardCount; ++n) {
        // One pixel decides, as solid() fills the whole picture.
        if (picture.pixel(0, 0) == GifWriter::cardColour(n).rgb()) {
            return n;
        }
    }
    return -1;
}
