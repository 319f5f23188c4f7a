// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "toolkit/TForm.h"

#include <QString>

#include <functional>

class TComboBox;
class TImage;
class TLabel;
class TMemo;
class TPageControl;
class TPanel;
class TStaticText;
class TTabSheet;

// The program's one window: five pages behind flat tab buttons. Every control is a
// named member and every event handler a method; each page's controls and handlers are
// defined in that page's file under pages/.
class TMainForm : public TForm {
public:
    // Where the data folder's parent lies; the executable's folder unless a test says so.
    using FolderSource = std::function<QString()>;

    explicit TMainForm(FolderSource appFolder = {});

    TPageControl *PageControl1;
    TTabSheet *TabSheet1;
    TTabSheet *TabSheet2;
    TTabSheet *TabSheet3;
    TTabSheet *TabSheet4;
    TTabSheet *TabSheet5;

    // Introduction
    TImage *Image1;
    TLabel *Label4;
    TMemo *InfootorivalMemo;

    // Card meanings
    TLabel *cardname;
    TImage *karta;
    TLabel *Label1;
    TComboBox *cards;
    TMemo *Memo1;

    // Pair combinations
    TImage *sel1Image;
    TImage *sel2Image;
    TLabel *Label2;
    TComboBox *Sel1;
    TComboBox *Sel2;
    TStaticText *StaticText1;

    // Triads
    TImage *tr1Image;
    TImage *tr2Image;
    TImage *tr3Image;
    TImage *tr4Image;
    TLabel *Label3;
    TComboBox *triadasComboBox;
    TStaticText *StaticText2;

    // About
    TImage *Image2;
    TPanel *Panel1;
    TStaticText *StaticText3;

    void FormCreate(QObject *Sender);
    void cardsChange(QObject *Sender);
    void cardsview(int n);
    void Sel1Click(QObject *Sender);
    void Sel1Change(QObject *Sender);
    void Sel2Change(QObject *Sender);
    void parznach();
    void triadasComboBoxChange(QObject *Sender);

private:
    void createIntroductionPage();
    void createCardMeaningsPage();
    void createPairCombinationsPage();
    void createTriadsPage();
    void createAboutPage();

    FolderSource m_appFolder;
};

// Names a control and puts it at its place on its page.
template <class Control>
Control *place(Control *control, const char *name, int left, int top, int width, int height)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(left, top, width, height);
    return control;
}
