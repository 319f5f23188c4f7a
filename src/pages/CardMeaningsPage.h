// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "pages/PageId.h"
#include "toolkit/TTabSheet.h"

#include <QString>

class DataPaths;
class QObject;
struct SearchSpan;
class TComboBox;
class TImage;
class TLabel;
class TMemo;

// The Card meanings page: a card picked in the list shows its picture, its name and its
// description.
class CardMeaningsPage : public TTabSheet {
public:
    static constexpr PageId Id = PageId::Cards;
    static QString Caption() { return QStringLiteral("Значения карт"); }

    CardMeaningsPage(QWidget *parent, const DataPaths &paths);

    // Shows card n: its picture, then its name, then its description, each step only once the
    // one before it has succeeded.
    void cardsview(int n);

    // Shows card n as if the user had picked it in the list, errors and all.
    void ShowCard(int n);

    // Marks the words a search found in the description, while it reads as the text searched
    // did, and shows the first of them as the introduction shows a passage: selected, in the
    // middle of the memo, with the keyboard there. Another card shown takes the marks away.
    void ShowFound(const QString &searched, const QList<SearchSpan> &hits);

    // The card whose picture, name and description the page shows; 0 for none.
    int ShownCard() const { return m_shown; }
    // Shows card n as if it were picked, when all its files can be read; otherwise leaves the
    // page as it is at start and shows no error.
    bool RestoreCard(int n);

    // The card shown and its description, as text to copy; empty while no card is shown.
    QString CurrentReading() const;

private:
    void cardsChange(QObject *Sender);

    const DataPaths &m_paths;
    int m_shown = 0;
    TLabel *cardname;
    TImage *karta;
    TLabel *Label1;
    TComboBox *cards;
    TMemo *Memo1;
};
