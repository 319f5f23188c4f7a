// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "app/Session.h"
#include "deck/DataPaths.h"
#include "search/SearchIndex.h"
#include "toolkit/TForm.h"

#include <QString>

#include <functional>

class AboutPage;
class CardMeaningsPage;
class IntroductionPage;
class PairCombinationsPage;
class SearchPage;
class SpreadPage;
class TPageControl;
class TriadsPage;

// The program's one window: seven pages behind flat tab buttons, each page a class of its own
// holding its controls and their handlers.
//
// The controls keep the names the window has always had, for whoever compares it with its
// description: TabSheet1 to TabSheet4 are the first four pages in tab order, TabSheet6 the
// Spread page after them, TabSheet7 the Search page and TabSheet5 the About page, last; Image1,
// Label4 and InfootorivalMemo the portrait, its caption and the introduction text; karta, cardname,
// cards and Memo1 the card page's picture, name, list and description; Sel1 and Sel2 the two
// card lists of the pair page, sel1Image and sel2Image their pictures, StaticText1 the pair's
// meaning; triadasComboBox, tr1Image to tr4Image and StaticText2 the Triads page's list,
// pictures and meaning; Image2, Panel1 and StaticText3 the About page's picture, frame and
// note. The handlers are named after control and event (Sel1Change); cardsview shows a card,
// parznach a pair's meaning.
class TMainForm : public TForm {
public:
    // Where the data folder's parent lies, as the file system's bytes; the executable's
    // folder unless a test says so.
    using FolderSource = std::function<FilePath()>;

    explicit TMainForm(FolderSource appFolder = {});

    // The data folder's paths, fixed by the window's creation.
    const DataPaths &Paths() const { return m_paths; }

    // What the window shows, to be remembered for the next run.
    Session CurrentSession() const;
    // Takes up a remembered session: its zoom always; once start-up has read the data folder,
    // also its page and picks, each pick only if its files can still be read, without an error.
    void RestoreSession(const Session &session);

private:
    void FormCreate(QObject *Sender);
    // Shows a search result where it lives, as if the user had picked it there.
    void openResult(const SearchText &text, SearchSpan firstHit);

    FolderSource m_appFolder;
    DataPaths m_paths;
    bool m_created = false;
    TPageControl *PageControl1;
    IntroductionPage *TabSheet1;
    CardMeaningsPage *TabSheet2;
    PairCombinationsPage *TabSheet3;
    TriadsPage *TabSheet4;
    SpreadPage *TabSheet6;
    SearchPage *TabSheet7;
    AboutPage *TabSheet5;
};
