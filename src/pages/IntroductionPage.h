// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "pages/PageId.h"
#include "toolkit/TTabSheet.h"

#include <QString>

class DataPaths;
class QShowEvent;
class TImage;
class TLabel;
class TMemo;

// The Introduction page: the namesake's portrait and caption, and the introduction text
// that the window's creation reads from the data folder.
class IntroductionPage : public TTabSheet {
public:
    static constexpr PageId Id = PageId::Introduction;
    static QString Caption() { return QStringLiteral("Знакомство с системой Ториваль"); }

    IntroductionPage(QWidget *parent, const DataPaths &paths);

    // Replaces the text with the data folder's introduction.
    void LoadIntroduction();

    // Selects `length` characters of the text from `start` (positions in the text as the memo
    // holds it), scrolls them into view and puts the keyboard in the memo, so that the
    // selection shows.
    void ShowPassage(int start, int length);

protected:
    void showEvent(QShowEvent *event) override;

private:
    const DataPaths &m_paths;
    bool m_portraitShown = false;
    TImage *Image1;
    TLabel *Label4;
    TMemo *InfootorivalMemo;
};
