// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "app/NavigationHistory.h"
#include "app/Settings.h"
#include "deck/DataPaths.h"
#include "journal/Journal.h"
#include "journal/JournalDatabase.h"
#include "pages/PageId.h"
#include "search/SearchIndex.h"
#include "study/StudyStore.h"
#include "toolkit/TForm.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AboutPage;
class QPrinter;
class QTextDocument;
class CardMeaningsPage;
class IntroductionPage;
class JournalPage;
class StudyPage;
class PairCombinationsPage;
class SearchPage;
class SpreadPage;
class TableauPage;
class TPageControl;
class TTabSheet;
class TriadsPage;

// The program's one window: its pages behind flat tab buttons, each page a class of its own
// holding its controls and their handlers. The window knows its pages by their ids, in the
// order of its registry: a new page is one more entry there, and takes the next tab and the
// next Alt+digit key. A page is made the first time it is needed (brought to the front, or
// opened from another page, or asked for its part of the settings), so that start-up builds
// only the first page; every tab shows its caption from the start.
//
// The controls keep the names the window has always had, for whoever compares it with its
// description: TabSheet1 to TabSheet4 are the first four pages in tab order, TabSheet6 the
// Spread page after them, TabSheet9 the big tableau, TabSheet7 the Search page, TabSheet8 the
// journal, TabSheet10 the study page and TabSheet5 the About page, last; Image1,
// Label4 and InfootorivalMemo the portrait, its caption and the introduction text; karta, cardname,
// cards and Memo1 the card page's picture, name, list and description; Sel1 and Sel2 the two
// card lists of the pair page, sel1Image and sel2Image their pictures, StaticText1 the pair's
// meaning; triadasComboBox, tr1Image to tr4Image and StaticText2 the Triads page's list,
// pictures and meaning; Image2, Panel1 and StaticText3 the About page's picture, frame and
// note. The handlers are named after control and event (Sel1Change); cardsview shows a card,
// parznach a pair's meaning.
//
// A card, pair or combination opened from another page (a picture of the spread, a search
// result, the journal's card of the day or entry) is a jump the window keeps, with where the
// user was: Back and Forward (Alt+Left, Alt+Right and the mouse's side buttons) return
// through those jumps, as a browser does. Only such jumps are steps: bringing a page to the
// front by its tab or key is none (see NavigationHistory).
class TMainForm : public TForm {
public:
    // Where the data folder's parent lies, as the file system's bytes; the executable's
    // folder unless a test says so.
    using FolderSource = std::function<FilePath()>;

    // The journal is kept at `journal`, by default in the user's data folder; it is opened when
    // first needed, never at start-up.
    explicit TMainForm(FolderSource appFolder = {},
                       FilePath journal = JournalDatabase::defaultPath());

    // The data folder's paths, fixed by the window's creation.
    const DataPaths &Paths() const { return m_paths; }
    // The journal's file.
    JournalDatabase &JournalFile() { return m_journalDatabase; }

    // The page in front.
    PageId ActivePage() const;
    // Where a page's tab stands among the tabs, the first being 0.
    int PageIndex(PageId page) const;
    // Brings a page to the front with the keyboard on its first control.
    void ShowPage(PageId page);
    // The page, made now if it has not been needed before.
    TTabSheet *Page(PageId page);

    // Returns to where the user was before the last jump, or goes on to where the jump led
    // after going back; nothing when there is no such step.
    void GoBack();
    void GoForward();

    // What the window shows, to be remembered for the next run.
    Settings CurrentSettings() const;
    // Takes up remembered settings: the zoom and the seed of the card of the day always; once
    // start-up has read the data folder, also the page and the picks, each pick only if its
    // files can still be read, without an error.
    void RestoreSettings(const Settings &settings);

    // Sets up the printer a reading is printed on (Ctrl+P): false when the user cancels. The
    // system's print dialog unless a test puts its own.
    std::function<bool(QPrinter &printer)> AskPrinter;

    // What the spread page, or else the big tableau's, holds that is not saved in the journal,
    // to be kept for the next run (see ReadingDraft); none when all is saved.
    std::optional<JournalEntry> CurrentDraft() const;
    // Takes up such a draft on the page that lays its layout once start-up has read the data
    // folder; until then, and after a failed start, it is kept as it came, for the window to
    // give back.
    void RestoreDraft(const std::optional<JournalEntry> &draft);

private:
    // Registers a page under its id and gives it the next tab, the page to be made by `make`
    // when first needed and named `name`; one that starts a group of pages begins a row of
    // tabs of its own when the tabs no longer fit one row.
    template <class Page, class Make>
    void addPage(const char *name, Make make, bool startsGroup = false);
    // The page, made if need be.
    TTabSheet *page(PageId id) const;
    template <class Page> Page *made() const { return static_cast<Page *>(page(Page::Id)); }
    bool isMade(PageId id) const;
    // Gives a page just made what the window holds for it: its handlers, the data folder's
    // list, the settings restored.
    void pageMade(int index);
    // Takes up on a page its part of the settings restored last.
    void takeUp(PageId id);
    // Whether a page not made yet would tell other than the first start's values of its part
    // of the settings, once made: the settings restored last hold others for it.
    bool holdsRestored(PageId id) const;

    void FormCreate(QObject *Sender);
    // Shows a search result where it lives, as if the user had picked it there.
    void openResult(const SearchText &text, const SearchResult &result);
    // The reading the page in front shows, as text to copy.
    QString currentReading() const;
    // The same reading laid out to be printed; null when the page shows none.
    std::unique_ptr<QTextDocument> currentDocument() const;
    void printReading();

    // Where the user is: the page in front, what the card, pair, combination or search page
    // shows, and the control with the keyboard on it. Another page's contents stay as they are
    // while the user is away, since nothing else changes them.
    struct Place {
        PageId page = PageId::Introduction;
        int card = 0;
        int first = 0;
        int second = 0;
        int row = -1;
        QString query;
        QPointer<QWidget> focus;
    };
    Place here() const;
    void go(const Place &place);
    // Opens something from the page in front, as a jump to go back from.
    void jump(const std::function<void()> &open);

    FolderSource m_appFolder;
    NavigationHistory<Place> m_history;
    DataPaths m_paths;
    JournalDatabase m_journalDatabase;
    Journal m_journal{m_journalDatabase};
    StudyStore m_studyStore{m_journalDatabase};
    bool m_created = false;
    // A draft no page could take up: start-up failed, or its layout is laid by none.
    std::optional<JournalEntry> m_untakenDraft;
    // The settings restored last, for the pages made after.
    std::optional<Settings> m_restored;
    // The pages' ids in the order of their tabs.
    std::vector<PageId> m_registry;
    TPageControl *PageControl1;
    // Each page once it is made; null until then.
    IntroductionPage *TabSheet1 = nullptr;
    CardMeaningsPage *TabSheet2 = nullptr;
    PairCombinationsPage *TabSheet3 = nullptr;
    TriadsPage *TabSheet4 = nullptr;
    SpreadPage *TabSheet6 = nullptr;
    TableauPage *TabSheet9 = nullptr;
    SearchPage *TabSheet7 = nullptr;
    JournalPage *TabSheet8 = nullptr;
    StudyPage *TabSheet10 = nullptr;
    AboutPage *TabSheet5 = nullptr;
};
