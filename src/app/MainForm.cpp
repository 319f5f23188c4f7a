// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "app/MainForm.h"

#include "app/WindowKeys.h"
#include "core/AppFolder.h"
#include "pages/AboutPage.h"
#include "pages/CardMeaningsPage.h"
#include "pages/IntroductionPage.h"
#include "pages/PairCombinationsPage.h"
#include "pages/SearchPage.h"
#include "pages/SpreadPage.h"
#include "pages/TriadsPage.h"
#include "toolkit/ControlFont.h"
#include "toolkit/Place.h"
#include "toolkit/TApplication.h"
#include "toolkit/TFocusFrame.h"
#include "toolkit/TPageControl.h"
#include "toolkit/Zoom.h"

#include <cmath>

namespace {
constexpr int kClientWidth = 790;
constexpr int kClientHeight = 499;
constexpr int kBorderWidth = 5;
constexpr int kPageWidth = 782;
constexpr int kPageHeight = 468;
constexpr int kSearchPage = 5;

template <class Page>
Page *addPage(TPageControl *control, Page *page, const char *name, const QString &caption)
{
    page->setObjectName(QString::fromLatin1(name));
    control->AddPage(page, caption);
    return page;
}
} // namespace

TMainForm::TMainForm(FolderSource appFolder)
    : TForm(kClientWidth, kClientHeight, kBorderWidth),
      m_appFolder(appFolder ? std::move(appFolder) : FolderSource(AppFolder::ofExecutable))
{
    setObjectName(QStringLiteral("MainForm"));
    SetCaption(QStringLiteral("Справочник по картам Ториваль"));
    Zoom::setDesignFont(this, ControlFont::font(11));

    PageControl1 = place(new TPageControl(Client(), kPageWidth, kPageHeight), "PageControl1", 0, 0,
                         kClientWidth, kClientHeight);
    TabSheet1 = addPage(PageControl1, new IntroductionPage(PageControl1, m_paths), "TabSheet1",
                        QStringLiteral("Знакомство с системой Ториваль"));
    TabSheet2 = addPage(PageControl1, new CardMeaningsPage(PageControl1, m_paths), "TabSheet2",
                        QStringLiteral("Значения карт"));
    TabSheet3 = addPage(PageControl1, new PairCombinationsPage(PageControl1, m_paths), "TabSheet3",
                        QStringLiteral("Парные сочетания карт"));
    TabSheet4 = addPage(PageControl1, new TriadsPage(PageControl1, m_paths), "TabSheet4",
                        QStringLiteral("Кармическое значение триад"));
    TabSheet6 = addPage(PageControl1, new SpreadPage(PageControl1, m_paths), "TabSheet6",
                        QStringLiteral("Расклад"));
    TabSheet6->OnOpenCard = [this](int card) {
        PageControl1->FocusPage(1);
        TabSheet2->ShowCard(card);
    };
    TabSheet7 = addPage(PageControl1, new SearchPage(PageControl1, m_paths), "TabSheet7",
                        QStringLiteral("Поиск"));
    TabSheet7->OnOpenResult = [this](const SearchText &text, SearchSpan firstHit) {
        openResult(text, firstHit);
    };
    TabSheet5 = addPage(PageControl1, new AboutPage(PageControl1), "TabSheet5",
                        QStringLiteral("О программе"));

    // The window is stored showing its last page; creation brings the first to the front.
    PageControl1->SetActivePageIndex(PageControl1->PageCount() - 1);
    TApplication::Dispatch([this] { FormCreate(this); });

    // The keyboard starts on the page in front: the introduction, or the last page when
    // creation failed.
    PageControl1->FocusPage(PageControl1->ActivePageIndex());
    new TFocusFrame(this);
    new WindowKeys(this, PageControl1,
                   {{},
                    [this] { return TabSheet2->CurrentReading(); },
                    [this] { return TabSheet3->CurrentReading(); },
                    [this] { return TabSheet4->CurrentReading(); },
                    [this] { return TabSheet6->CurrentReading(); },
                    {},
                    {}},
                   [this] {
                       PageControl1->FocusPage(kSearchPage);
                       TabSheet7->FocusQuery();
                   });
}

void TMainForm::FormCreate(QObject *)
{
    m_paths.Fix(m_appFolder());
    TabSheet1->LoadIntroduction();
    TabSheet3->LoadFirstCards();
    PageControl1->SetActivePageIndex(0);
    m_created = true;
}

void TMainForm::openResult(const SearchText &text, SearchSpan firstHit)
{
    switch (text.kind) {
    case SearchText::Kind::Card:
        PageControl1->FocusPage(1);
        TabSheet2->ShowCard(text.first);
        break;
    case SearchText::Kind::Pair:
        PageControl1->FocusPage(2);
        TabSheet3->ShowPair(text.first, text.second);
        break;
    case SearchText::Kind::Triad:
        PageControl1->FocusPage(3);
        TabSheet4->ShowRow(text.row);
        break;
    case SearchText::Kind::Introduction:
        PageControl1->FocusPage(0);
        TabSheet1->ShowPassage(firstHit.start, firstHit.length);
        break;
    }
}

Session TMainForm::CurrentSession() const
{
    Session session;
    session.zoomPercent = int(std::lround(NormalZoomFactor() * 100));
    session.page = PageControl1->ActivePageIndex();
    session.card = TabSheet2->ShownCard();
    session.pairFirst = TabSheet3->ShownFirst();
    session.pairSecond = TabSheet3->ShownSecond();
    session.triad = TabSheet4->ShownRow();
    return session;
}

void TMainForm::RestoreSession(const Session &session)
{
    SetZoom(session.zoomPercent / 100.0);
    if (!m_created) {
        return;
    }
    TabSheet2->RestoreCard(session.card);
    TabSheet3->RestorePair(session.pairFirst, session.pairSecond);
    TabSheet4->RestoreRow(session.triad);
    PageControl1->FocusPage(session.page);
}
