// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "app/MainForm.h"

#include "app/KeysOverview.h"
#include "app/WindowKeys.h"
#include "core/AppFolder.h"
#include "core/TextFile.h"
#include "deck/Layout.h"
#include "pages/AboutPage.h"
#include "pages/CardMeaningsPage.h"
#include "pages/IntroductionPage.h"
#include "pages/JournalPage.h"
#include "pages/PairCombinationsPage.h"
#include "pages/ReadingOutput.h"
#include "pages/SearchPage.h"
#include "pages/SpreadPage.h"
#include "pages/StudyPage.h"
#include "pages/TableauPage.h"
#include "pages/TriadsPage.h"
#include "toolkit/ControlFont.h"
#include "toolkit/Place.h"
#include "toolkit/TApplication.h"
#include "toolkit/TFocusFrame.h"
#include "toolkit/TOverlayNote.h"
#include "toolkit/TPageControl.h"
#include "toolkit/Zoom.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace {
constexpr int kClientWidth = 790;
constexpr int kClientHeight = 499;
constexpr int kBorderWidth = 5;
constexpr int kPageWidth = 782;
constexpr int kPageHeight = 468;

// What the window says of a zoom a key or the wheel asked for: the zoom it shows, and why it
// shows no more when the screen holds no larger window.
QString zoomNews(double factor, bool screenStops)
{
    QString news = QStringLiteral("%1\u00a0%").arg(std::lround(factor * 100));
    if (screenStops) {
        news += QStringLiteral("\nбольше не помещается на экране");
    }
    return news;
}
} // namespace

TMainForm::TMainForm(FolderSource appFolder, FilePath journal)
    : TForm(kClientWidth, kClientHeight, kBorderWidth),
      m_appFolder(appFolder ? std::move(appFolder) : FolderSource(AppFolder::ofExecutable)),
      m_journalDatabase(std::move(journal))
{
    setObjectName(QStringLiteral("MainForm"));
    SetCaption(QStringLiteral("Справочник по картам Ториваль"));
    Zoom::setDesignFont(this, ControlFont::font(11));

    // An import into the journal brings the states of the questions it adds answers of up to date.
    m_studyStore.attach(m_journal);

    PageControl1 = place(new TPageControl(Client(), kPageWidth, kPageHeight), "PageControl1", 0, 0,
                         kClientWidth, kClientHeight);
    PageControl1->OnPageMade = [this](int index) { pageMade(index); };

    // The registry: the pages in the order of their tabs. The reference comes first, then the
    // reader's own work with the cards, then the page about the program. The first tab's page
    // is made as its tab is added; each other one when it is first needed.
    addPage<IntroductionPage>("TabSheet1",
                              [this] { return new IntroductionPage(PageControl1, m_paths); });
    addPage<CardMeaningsPage>("TabSheet2",
                              [this] { return new CardMeaningsPage(PageControl1, m_paths); });
    addPage<PairCombinationsPage>(
        "TabSheet3", [this] { return new PairCombinationsPage(PageControl1, m_paths); });
    addPage<TriadsPage>("TabSheet4", [this] { return new TriadsPage(PageControl1, m_paths); });
    addPage<SpreadPage>(
        "TabSheet6", [this] { return new SpreadPage(PageControl1, m_paths, m_journal); }, true);
    addPage<TableauPage>("TabSheet9",
                         [this] { return new TableauPage(PageControl1, m_paths, m_journal); });
    addPage<SearchPage>("TabSheet7", [this] { return new SearchPage(PageControl1, m_paths); });
    addPage<JournalPage>("TabSheet8", [this] {
        return new JournalPage(PageControl1, m_paths, m_journalDatabase, m_journal);
    });
    addPage<StudyPage>("TabSheet10", [this] {
        return new StudyPage(PageControl1, m_paths, m_journalDatabase, m_studyStore);
    });
    addPage<AboutPage>("TabSheet5", [this] { return new AboutPage(PageControl1); });

    // More rows of tabs make the window taller; the pages keep their size.
    const int height = PageControl1->DesignHeight();
    SetClientSize(kClientWidth, height);
    Zoom::setDesignGeometry(PageControl1, QRect(0, 0, kClientWidth, height));

    TApplication::Dispatch([this] { FormCreate(this); });
    // The window is stored showing its last page, and creation brings the first to the front:
    // when creation fails, the About page is in front.
    if (!m_created) {
        PageControl1->SetActivePageIndex(PageControl1->PageCount() - 1);
    }

    // The keyboard starts on the page in front: the introduction, or the last page when
    // creation failed.
    PageControl1->FocusPage(PageControl1->Page(PageControl1->ActivePageIndex()));
    new TFocusFrame(this);
    auto *zoomNote = new TOverlayNote(this);
    zoomNote->setObjectName(QStringLiteral("zoomNote"));
    OnZoomAsked = [zoomNote](double factor, bool screenStops) {
        zoomNote->Show(zoomNews(factor, screenStops));
    };
    new WindowKeys(this, {[this] { ShowPage(PageId::Introduction); },
                          [this] {
                              ShowPage(PageId::Search);
                              TabSheet7->FocusQuery();
                          },
                          [this] { return currentReading(); }, [this] { GoBack(); },
                          [this] { GoForward(); }, [this] { printReading(); },
                          [this] { (new KeysOverview(this))->open(); }});
    AskPrinter = [this](QPrinter &printer) { return ReadingOutput::askPrinter(this, printer); };
}

template <class Page, class Make>
void TMainForm::addPage(const char *name, Make make, bool startsGroup)
{
    m_registry.push_back(Page::Id);
    PageControl1->AddPage(
        Page::Caption(),
        [name, make] {
            Page *page = make();
            page->setObjectName(QString::fromLatin1(name));
            return page;
        },
        startsGroup);
}

TTabSheet *TMainForm::page(PageId id) const
{
    return PageControl1->Page(PageIndex(id));
}

bool TMainForm::isMade(PageId id) const
{
    return PageControl1->PageMade(PageIndex(id));
}

TTabSheet *TMainForm::Page(PageId id)
{
    return page(id);
}

void TMainForm::pageMade(int index)
{
    TTabSheet *made = PageControl1->Page(index);
    const PageId id = m_registry.at(size_t(index));
    switch (id) {
    case PageId::Introduction:
        TabSheet1 = static_cast<IntroductionPage *>(made);
        break;
    case PageId::Cards:
        TabSheet2 = static_cast<CardMeaningsPage *>(made);
        break;
    case PageId::Pairs:
        TabSheet3 = static_cast<PairCombinationsPage *>(made);
        if (m_created) {
            // Made on the way to the front, out of any handler: a card list that can no longer
            // be read is told in the error box, as a pick on the page tells it.
            TApplication::Dispatch([this] { TabSheet3->LoadFirstCards(); });
        }
        break;
    case PageId::Triads:
        TabSheet4 = static_cast<TriadsPage *>(made);
        break;
    case PageId::Spread:
        TabSheet6 = static_cast<SpreadPage *>(made);
        TabSheet6->OnOpenCard = [this](int card) {
            jump([this, card] {
                ShowPage(PageId::Cards);
                TabSheet2->ShowCard(card);
            });
        };
        break;
    case PageId::Tableau:
        TabSheet9 = static_cast<TableauPage *>(made);
        break;
    case PageId::Search:
        TabSheet7 = static_cast<SearchPage *>(made);
        TabSheet7->OnOpenResult = [this](const SearchText &text, const SearchResult &result) {
            // A journal's entry is searched on the journal's own page, and opens nothing here.
            if (text.kind != SearchText::Kind::JournalEntry) {
                jump([this, &text, &result] { openResult(text, result); });
            }
        };
        break;
    case PageId::Journal:
        TabSheet8 = static_cast<JournalPage *>(made);
        TabSheet8->OnOpenEntry = [this](const JournalEntry &entry) {
            jump([this, &entry] {
                // A tableau opens on its own page, every other reading on the spread page,
                // which tells what it cannot lay.
                const std::optional<Layout> layout = Layout::fromKey(entry.layout);
                if (layout &&
                    (*layout == Layout::tableau9x4() || *layout == Layout::tableau8x4and4())) {
                    ShowPage(PageId::Tableau);
                    TabSheet9->ShowEntry(entry);
                    return;
                }
                ShowPage(PageId::Spread);
                TabSheet6->ShowEntry(entry);
            });
        };
        TabSheet8->OnOpenCard = [this](int card) {
            jump([this, card] {
                ShowPage(PageId::Cards);
                TabSheet2->ShowCard(card);
            });
        };
        break;
    case PageId::Study:
        TabSheet10 = static_cast<StudyPage *>(made);
        TabSheet10->SetSeed(QRandomGenerator::global()->generate());
        break;
    case PageId::About:
        TabSheet5 = static_cast<AboutPage *>(made);
        break;
    }
    if (m_restored) {
        TApplication::Dispatch([this, id] { takeUp(id); });
    }
}

PageId TMainForm::ActivePage() const
{
    return m_registry.at(size_t(PageControl1->ActivePageIndex()));
}

int TMainForm::PageIndex(PageId id) const
{
    const auto found = std::find(m_registry.begin(), m_registry.end(), id);
    return found == m_registry.end() ? -1 : int(found - m_registry.begin());
}

void TMainForm::ShowPage(PageId id)
{
    PageControl1->FocusPage(page(id));
}

void TMainForm::GoBack()
{
    if (std::optional<Place> there = m_history.Back(here())) {
        go(*there);
    }
}

void TMainForm::GoForward()
{
    if (std::optional<Place> there = m_history.Forward(here())) {
        go(*there);
    }
}

void TMainForm::jump(const std::function<void()> &open)
{
    m_history.Leave(here());
    open();
}

TMainForm::Place TMainForm::here() const
{
    Place place;
    place.page = ActivePage();
    switch (place.page) {
    case PageId::Cards:
        place.card = TabSheet2->ShownCard();
        break;
    case PageId::Pairs:
        place.first = TabSheet3->ShownFirst();
        place.second = TabSheet3->ShownSecond();
        break;
    case PageId::Triads:
        place.row = TabSheet4->ShownRow();
        break;
    case PageId::Search:
        place.query = TabSheet7->Query();
        place.row = TabSheet7->CurrentRow();
        break;
    default:
        break;
    }
    QWidget *focus = QApplication::focusWidget();
    if (focus && page(place.page)->isAncestorOf(focus)) {
        place.focus = focus;
    }
    return place;
}

void TMainForm::go(const Place &place)
{
    ShowPage(place.page);
    // A pick that can no longer be shown leaves the page as it is, without an error.
    switch (place.page) {
    case PageId::Cards:
        if (place.card != TabSheet2->ShownCard()) {
            TabSheet2->RestoreCard(place.card);
        }
        break;
    case PageId::Pairs:
        if (place.first != TabSheet3->ShownFirst() || place.second != TabSheet3->ShownSecond()) {
            TabSheet3->RestorePair(place.first, place.second);
        }
        break;
    case PageId::Triads:
        if (place.row != TabSheet4->ShownRow()) {
            TabSheet4->RestoreRow(place.row);
        }
        break;
    case PageId::Search:
        TabSheet7->ShowQuery(place.query, place.row);
        break;
    default:
        break;
    }
    // The keyboard goes back where it was, if that control can still take it.
    if (place.focus && place.focus->isVisible() && place.focus->isEnabled()) {
        place.focus->setFocus(Qt::OtherFocusReason);
    }
}

void TMainForm::FormCreate(QObject *)
{
    m_paths.Fix(m_appFolder());
    TabSheet1->LoadIntroduction();
    // The pair page fills its first list from the card list when it is made; the list is read
    // now all the same, so that one that cannot be read is told at start.
    static_cast<void>(TextFile::readListEntries(m_paths.cardList()));
    PageControl1->SetActivePageIndex(PageIndex(PageId::Introduction));
    m_created = true;
}

void TMainForm::openResult(const SearchText &text, const SearchResult &result)
{
    switch (text.kind) {
    case SearchText::Kind::Card:
        ShowPage(PageId::Cards);
        TabSheet2->ShowCard(text.first);
        TabSheet2->ShowFound(text.text, result.hits);
        break;
    case SearchText::Kind::Pair:
        ShowPage(PageId::Pairs);
        TabSheet3->ShowPair(text.first, text.second);
        TabSheet3->ShowFound(text.text, result.hits);
        break;
    case SearchText::Kind::Triad:
        ShowPage(PageId::Triads);
        TabSheet4->ShowRow(text.row);
        break;
    case SearchText::Kind::Introduction:
        ShowPage(PageId::Introduction);
        TabSheet1->ShowPassage(result.firstHit.start, result.firstHit.length);
        break;
    case SearchText::Kind::JournalEntry:
        // Searched on the journal's own page.
        break;
    }
}

QString TMainForm::currentReading() const
{
    switch (ActivePage()) {
    case PageId::Cards:
        return TabSheet2->CurrentReading();
    case PageId::Pairs:
        return TabSheet3->CurrentReading();
    case PageId::Triads:
        return TabSheet4->CurrentReading();
    case PageId::Spread:
        return TabSheet6->CurrentReading();
    case PageId::Tableau:
        return TabSheet9->CurrentReading();
    case PageId::Introduction:
    case PageId::Search:
    case PageId::Journal:
    case PageId::Study:
    case PageId::About:
        break;
    }
    return {};
}

std::unique_ptr<QTextDocument> TMainForm::currentDocument() const
{
    switch (ActivePage()) {
    case PageId::Spread:
        return TabSheet6->PrintedDocument();
    case PageId::Tableau:
        return TabSheet9->PrintedDocument();
    default:
        // A card, a pair, a combination: the text they copy; none on the other pages.
        return ReadingOutput::document(currentReading());
    }
}

void TMainForm::printReading()
{
    // A reading kept in the journal is printed as its page lays it out: opened there first.
    if (ActivePage() == PageId::Journal && TabSheet8->OnOpenEntry) {
        if (const std::optional<JournalEntry> entry = TabSheet8->CurrentReadingEntry()) {
            TabSheet8->OnOpenEntry(*entry);
        }
    }
    if (const std::unique_ptr<QTextDocument> document = currentDocument()) {
        ReadingOutput::print(*document, AskPrinter);
    }
}

namespace {

StudyPage::Choice studyChoice(const Settings &settings)
{
    StudyPage::Choice study;
    study.topics.clear();
    const QList<StudyTopic> topics = StudyTopics::all();
    for (int i = 0; i < int(topics.size()); ++i) {
        if (settings.studyTopics & (1 << i)) {
            study.topics << topics.at(i);
        }
    }
    study.card = settings.studyCard;
    study.newPerDay = settings.studyNewPerDay;
    study.reviewsPerDay = settings.studyReviewsPerDay;
    study.recall = settings.studyRecall;
    return study;
}

} // namespace

Settings TMainForm::CurrentSettings() const
{
    // A page not made yet tells the first start's values unless settings restored to it would
    // have changed them; then it is made to tell what it took up of them.
    const auto told = [this](PageId id) { return isMade(id) || holdsRestored(id); };
    Settings settings;
    settings.zoomPercent = int(std::lround(NormalZoomFactor() * 100));
    settings.page = ActivePage();
    if (told(PageId::Cards)) {
        settings.card = made<CardMeaningsPage>()->ShownCard();
    }
    if (told(PageId::Pairs)) {
        settings.pairFirst = made<PairCombinationsPage>()->ShownFirst();
        settings.pairSecond = made<PairCombinationsPage>()->ShownSecond();
    }
    if (told(PageId::Triads)) {
        settings.triad = made<TriadsPage>()->ShownRow();
    }
    if (told(PageId::Journal)) {
        settings.daySeed = made<JournalPage>()->DaySeed();
    }
    if (told(PageId::Tableau)) {
        settings.tableauQuerent = made<TableauPage>()->Significator();
    }
    if (told(PageId::Study)) {
        const StudyPage::Choice study = made<StudyPage>()->CurrentChoice();
        const QList<StudyTopic> topics = StudyTopics::all();
        settings.studyTopics = 0;
        for (int i = 0; i < int(topics.size()); ++i) {
            if (study.topics.contains(topics.at(i))) {
                settings.studyTopics |= 1 << i;
            }
        }
        settings.studyCard = study.card;
        settings.studyNewPerDay = study.newPerDay;
        settings.studyReviewsPerDay = study.reviewsPerDay;
        settings.studyRecall = study.recall;
    }
    return settings;
}

bool TMainForm::holdsRestored(PageId id) const
{
    if (!m_restored) {
        return false;
    }
    const Settings &restored = *m_restored;
    const Settings first;
    switch (id) {
    case PageId::Cards:
        return m_created && restored.card != first.card;
    case PageId::Pairs:
        return m_created &&
               (restored.pairFirst != first.pairFirst || restored.pairSecond != first.pairSecond);
    case PageId::Triads:
        return m_created && restored.triad != first.triad;
    case PageId::Tableau:
        return m_created && restored.tableauQuerent != first.tableauQuerent;
    case PageId::Journal:
        return restored.daySeed != first.daySeed;
    case PageId::Study:
        return studyChoice(restored) != studyChoice(first);
    case PageId::Introduction:
    case PageId::Spread:
    case PageId::Search:
    case PageId::About:
        break;
    }
    return false;
}

std::optional<JournalEntry> TMainForm::CurrentDraft() const
{
    // A page not made holds nothing typed.
    if (m_created) {
        if (std::optional<JournalEntry> draft = TabSheet6 ? TabSheet6->Draft() : std::nullopt) {
            return draft;
        }
        if (std::optional<JournalEntry> draft = TabSheet9 ? TabSheet9->Draft() : std::nullopt) {
            return draft;
        }
    }
    return m_untakenDraft;
}

void TMainForm::RestoreDraft(const std::optional<JournalEntry> &draft)
{
    if (!m_created) {
        m_untakenDraft = draft;
        return;
    }
    // A draft no page takes (of a layout none lays) is kept as it came, to be written again at
    // close rather than lost.
    m_untakenDraft = draft && !made<SpreadPage>()->RestoreDraft(*draft) &&
                             !made<TableauPage>()->RestoreDraft(*draft)
                         ? draft
                         : std::nullopt;
}

void TMainForm::RestoreSettings(const Settings &settings)
{
    SetZoom(settings.zoomPercent / 100.0);
    // Settings restored before and not taken up yet by a page not made are taken up first:
    // each page takes every restore in turn, as if it had been made at start.
    if (m_restored) {
        for (const PageId id : m_registry) {
            if (!isMade(id) && holdsRestored(id)) {
                page(id);
            }
        }
    }
    m_restored = settings;
    // The seed draws the cards of the days and the study page asks what it was told whether or
    // not the data folder could be read; the picks need it read.
    for (const PageId id : m_registry) {
        if (isMade(id)) {
            takeUp(id);
        }
    }
    if (m_created) {
        ShowPage(settings.page);
    }
}

void TMainForm::takeUp(PageId id)
{
    const Settings &settings = *m_restored;
    switch (id) {
    case PageId::Journal:
        if (settings.daySeed != 0) {
            TabSheet8->SetDaySeed(settings.daySeed);
        }
        return;
    case PageId::Study:
        TabSheet10->RestoreChoice(studyChoice(settings));
        return;
    default:
        break;
    }
    if (!m_created) {
        return;
    }
    switch (id) {
    case PageId::Cards:
        TabSheet2->RestoreCard(settings.card);
        break;
    case PageId::Pairs:
        TabSheet3->RestorePair(settings.pairFirst, settings.pairSecond);
        break;
    case PageId::Triads:
        TabSheet4->RestoreRow(settings.triad);
        break;
    case PageId::Tableau:
        TabSheet9->RestoreSignificator(settings.tableauQuerent);
        break;
    default:
        break;
    }
}
