// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "app/MainForm.h"

#include "app/WindowKeys.h"
#include "core/AppFolder.h"
#include "deck/Layout.h"
#include "pages/AboutPage.h"
#include "pages/CardMeaningsPage.h"
#include "pages/IntroductionPage.h"
#include "pages/JournalPage.h"
#include "pages/PairCombinationsPage.h"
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

#include <QRandomGenerator>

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

    // The registry: the pages in the order of their tabs. The reference comes first, then the
    // reader's own work with the cards, then the page about the program.
    TabSheet1 = addPage(new IntroductionPage(PageControl1, m_paths), "TabSheet1");
    TabSheet2 = addPage(new CardMeaningsPage(PageControl1, m_paths), "TabSheet2");
    TabSheet3 = addPage(new PairCombinationsPage(PageControl1, m_paths), "TabSheet3");
    TabSheet4 = addPage(new TriadsPage(PageControl1, m_paths), "TabSheet4");
    TabSheet6 = addPage(new SpreadPage(PageControl1, m_paths, m_journal), "TabSheet6", true);
    TabSheet9 = addPage(new TableauPage(PageControl1, m_paths, m_journal), "TabSheet9");
    TabSheet7 = addPage(new SearchPage(PageControl1, m_paths), "TabSheet7");
    TabSheet8 =
        addPage(new JournalPage(PageControl1, m_paths, m_journalDatabase, m_journal), "TabSheet8");
    TabSheet10 = addPage(new StudyPage(PageControl1, m_paths, m_journalDatabase, m_studyStore),
                         "TabSheet10");
    TabSheet10->SetSeed(QRandomGenerator::global()->generate());
    TabSheet5 = addPage(new AboutPage(PageControl1), "TabSheet5");

    // More rows of tabs make the window taller; the pages keep their size.
    const int height = PageControl1->DesignHeight();
    SetClientSize(kClientWidth, height);
    Zoom::setDesignGeometry(PageControl1, QRect(0, 0, kClientWidth, height));

    TabSheet6->OnOpenCard = [this](int card) {
        ShowPage(PageId::Cards);
        TabSheet2->ShowCard(card);
    };
    TabSheet8->OnOpenEntry = [this](const JournalEntry &entry) {
        // A tableau opens on its own page, every other reading on the spread page, which
        // tells what it cannot lay.
        const std::optional<Layout> layout = Layout::fromKey(entry.layout);
        if (layout && (*layout == Layout::tableau9x4() || *layout == Layout::tableau8x4and4())) {
            ShowPage(PageId::Tableau);
            TabSheet9->ShowEntry(entry);
            return;
        }
        ShowPage(PageId::Spread);
        TabSheet6->ShowEntry(entry);
    };
    TabSheet8->OnOpenCard = [this](int card) {
        ShowPage(PageId::Cards);
        TabSheet2->ShowCard(card);
    };
    TabSheet7->OnOpenResult = [this](const SearchText &text, const SearchResult &result) {
        openResult(text, result);
    };

    // The window is stored showing its last page; creation brings the first to the front.
    PageControl1->SetActivePageIndex(PageControl1->PageCount() - 1);
    TApplication::Dispatch([this] { FormCreate(this); });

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
                          [this] { return currentReading(); }});
}

template <class Page> Page *TMainForm::addPage(Page *page, const char *name, bool startsGroup)
{
    page->setObjectName(QString::fromLatin1(name));
    m_registry.emplace_back(Page::Id, page);
    PageControl1->AddPage(page, Page::Caption(), startsGroup);
    return page;
}

TTabSheet *TMainForm::page(PageId id) const
{
    for (const auto &[registered, page] : m_registry) {
        if (registered == id) {
            return page;
        }
    }
    return nullptr;
}

PageId TMainForm::ActivePage() const
{
    return m_registry.at(size_t(PageControl1->ActivePageIndex())).first;
}

int TMainForm::PageIndex(PageId id) const
{
    return PageControl1->IndexOf(page(id));
}

void TMainForm::ShowPage(PageId id)
{
    PageControl1->FocusPage(page(id));
}

void TMainForm::FormCreate(QObject *)
{
    m_paths.Fix(m_appFolder());
    TabSheet1->LoadIntroduction();
    TabSheet3->LoadFirstCards();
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

Settings TMainForm::CurrentSettings() const
{
    Settings settings;
    settings.zoomPercent = int(std::lround(NormalZoomFactor() * 100));
    settings.page = ActivePage();
    settings.card = TabSheet2->ShownCard();
    settings.pairFirst = TabSheet3->ShownFirst();
    settings.pairSecond = TabSheet3->ShownSecond();
    settings.triad = TabSheet4->ShownRow();
    settings.daySeed = TabSheet8->DaySeed();
    settings.tableauQuerent = TabSheet9->Significator();
    const StudyPage::Choice study = TabSheet10->CurrentChoice();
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
    return settings;
}

std::optional<JournalEntry> TMainForm::CurrentDraft() const
{
    if (m_created) {
        if (std::optional<JournalEntry> draft = TabSheet6->Draft()) {
            return draft;
        }
        if (std::optional<JournalEntry> draft = TabSheet9->Draft()) {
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
    m_untakenDraft = draft && !TabSheet6->RestoreDraft(*draft) && !TabSheet9->RestoreDraft(*draft)
                         ? draft
                         : std::nullopt;
}

void TMainForm::RestoreSettings(const Settings &settings)
{
    SetZoom(settings.zoomPercent / 100.0);
    // The seed draws the cards of the days whether or not the data folder could be read.
    if (settings.daySeed != 0) {
        TabSheet8->SetDaySeed(settings.daySeed);
    }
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
    TabSheet10->RestoreChoice(study);
    if (!m_created) {
        return;
    }
    TabSheet2->RestoreCard(settings.card);
    TabSheet3->RestorePair(settings.pairFirst, settings.pairSecond);
    TabSheet4->RestoreRow(settings.triad);
    TabSheet9->RestoreSignificator(settings.tableauQuerent);
    ShowPage(settings.page);
}
