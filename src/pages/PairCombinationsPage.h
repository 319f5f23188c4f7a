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
class TStaticText;

// The Pair combinations page: a first and a second card, their pictures, and the meaning
// of the ordered pair between them.
class PairCombinationsPage : public TTabSheet {
public:
    static constexpr PageId Id = PageId::Pairs;
    static QString Caption() { return QStringLiteral("Парные сочетания карт"); }

    PairCombinationsPage(QWidget *parent, const DataPaths &paths);

    // Fills the first list from the data folder's card list.
    void LoadFirstCards();

    // Shows the meaning of the pair the two lists name, or refuses Мужчина and Женщина as a
    // first card; a pair outside the deck changes nothing.
    void parznach();

    // The cards of the pair the page shows: the first card once it is shown, the second once
    // the pair's meaning is; 0 for none.
    int ShownFirst() const { return m_first; }
    int ShownSecond() const { return m_second; }
    // Shows the pair as if its cards were picked, when their files can be read: the first card
    // alone when only the second's cannot, or else the page as it is at start; no error shows.
    bool RestorePair(int first, int second);
    // Picks the first card and then the second as the user picks them, errors and all: a first
    // card refused, or one whose picture fails, leaves the second unpicked.
    void ShowPair(int first, int second);

    // Marks the words a search found in the meaning, while it reads as the text searched did.
    // Another pair shown takes the marks away.
    void ShowFound(const QString &searched, const QList<SearchSpan> &hits);

    // The two cards and their meaning, as text to copy; empty until the page shows a pair's
    // meaning.
    QString CurrentReading() const;

private:
    void Sel1Click(QObject *Sender);
    void Sel1Change(QObject *Sender);
    void Sel2Change(QObject *Sender);

    void clearFirst();

    const DataPaths &m_paths;
    int m_first = 0;
    int m_second = 0;
    TImage *sel1Image;
    TImage *sel2Image;
    TLabel *Label2;
    TComboBox *Sel1;
    TComboBox *Sel2;
    TStaticText *StaticText1;
};
