// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "toolkit/TTabSheet.h"

class DataPaths;
class QObject;
class TComboBox;
class TImage;
class TLabel;
class TStaticText;

// The Pair combinations page: a first and a second card, their pictures, and the meaning
// of the ordered pair between them.
class PairCombinationsPage : public TTabSheet {
public:
    PairCombinationsPage(QWidget *parent, const DataPaths &paths);

    // Fills the first list from the data folder's card list.
    void LoadFirstCards();

    // Shows the meaning of the pair the two lists name, or refuses Мужчина and Женщина as a
    // first card; a pair outside the deck changes nothing.
    void parznach();

    // The two cards and their meaning, as text to copy; empty until the page shows a pair's
    // meaning.
    QString CurrentReading() const;

private:
    void Sel1Click(QObject *Sender);
    void Sel1Change(QObject *Sender);
    void Sel2Change(QObject *Sender);

    const DataPaths &m_paths;
    TImage *sel1Image;
    TImage *sel2Image;
    TLabel *Label2;
    TComboBox *Sel1;
    TComboBox *Sel2;
    TStaticText *StaticText1;
};
