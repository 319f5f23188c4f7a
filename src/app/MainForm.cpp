// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "app/MainForm.h"

#include "deck/AppFolder.h"
#include "deck/DataPaths.h"
#include "toolkit/ControlFont.h"
#include "toolkit/TApplication.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TMemo.h"
#include "toolkit/TPageControl.h"
#include "toolkit/TTabSheet.h"

namespace {
constexpr int kClientWidth = 790;
constexpr int kClientHeight = 499;
constexpr int kBorderWidth = 5;
constexpr int kPageWidth = 782;
constexpr int kPageHeight = 468;
} // namespace

TMainForm::TMainForm(FolderSource appFolder)
    : TForm(kClientWidth, kClientHeight, kBorderWidth),
      m_appFolder(appFolder ? std::move(appFolder) : FolderSource(AppFolder::ofExecutable))
{
    setObjectName(QStringLiteral("MainForm"));
    SetCaption(QStringLiteral("Справочник по картам Ториваль"));
    setFont(ControlFont::font(11));

    PageControl1 = place(new TPageControl(Client(), kPageWidth, kPageHeight), "PageControl1", 0, 0,
                         kClientWidth, kClientHeight);
    TabSheet1 = PageControl1->AddPage(QStringLiteral("Знакомство с системой Ториваль"));
    TabSheet2 = PageControl1->AddPage(QStringLiteral("Значения карт"));
    TabSheet3 = PageControl1->AddPage(QStringLiteral("Парные сочетания карт"));
    TabSheet4 = PageControl1->AddPage(QStringLiteral("Кармическое значение триад"));
    TabSheet5 = PageControl1->AddPage(QStringLiteral("О программе"));
    const char *sheetNames[] = {"TabSheet1", "TabSheet2", "TabSheet3", "TabSheet4", "TabSheet5"};
    for (int i = 0; i < PageControl1->PageCount(); ++i) {
        PageControl1->Page(i)->setObjectName(QString::fromLatin1(sheetNames[i]));
    }

    createIntroductionPage();
    createCardMeaningsPage();
    createPairCombinationsPage();
    createTriadsPage();
    createAboutPage();

    // The window is stored showing its last page; creation brings the first to the front.
    PageControl1->SetActivePageIndex(4);
    TApplication::Dispatch([this] { FormCreate(this); });
}

void TMainForm::FormCreate(QObject *)
{
    AppFolder::Set(m_appFolder());
    InfootorivalMemo->LoadFromFile(DataPaths::introduction());
    Sel1->LoadItemsFromFile(DataPaths::cardList());
    PageControl1->SetActivePageIndex(0);
}
