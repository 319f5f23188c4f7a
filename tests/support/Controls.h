// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "pages/AboutPage.h"
#include "pages/CardMeaningsPage.h"
#include "pages/IntroductionPage.h"
#include "pages/PairCombinationsPage.h"
#include "pages/SearchPage.h"
#include "pages/SpreadPage.h"
#include "pages/TriadsPage.h"

#include <QWidget>

class TButton;
class TComboBox;
class TEdit;
class TImage;
class TLabel;
class TListBox;
class TMemo;
class TPageControl;
class TPanel;
class TStaticText;

// The window's controls, found under their names as a tool outside the program finds them.
// A control missing, or of another class than the test expects, stops the test. The window
// makes a page when it is first needed; finding controls makes every page, as a user who has
// looked at each page has.
struct Controls {
    explicit Controls(const QWidget &form);

    // The control under that name when it is of class Control; null when there is none, or
    // when it is of another class, even one built on the same Qt class.
    template <class Control> static Control *find(const QWidget &form, const char *name);

    // The page in front, and where a page's tab stands.
    PageId ActivePage() const;
    int PageIndex(PageId page) const;

    // The spread page's picture at place `n` (1 to 9) and its caption.
    TImage *PlaceImage(int n) const;
    TLabel *PlaceLabel(int n) const;

    // The names from here to licenceLine must match the controls' object names exactly, case
    // included, since the constructor searches by them. A new member also needs its entry in the
    // initialiser list, or it stays uninitialised.
    TPageControl *PageControl1;
    IntroductionPage *TabSheet1;
    CardMeaningsPage *TabSheet2;
    PairCombinationsPage *TabSheet3;
    TriadsPage *TabSheet4;
    SpreadPage *TabSheet6;
    SearchPage *TabSheet7;
    AboutPage *TabSheet5;

    TImage *Image1;
    TLabel *Label4;
    TMemo *InfootorivalMemo;

    TLabel *cardname;
    TImage *karta;
    TLabel *Label1;
    TComboBox *cards;
    TMemo *Memo1;

    TImage *sel1Image;
    TImage *sel2Image;
    TLabel *Label2;
    TComboBox *Sel1;
    TComboBox *Sel2;
    TStaticText *StaticText1;

    TImage *tr1Image;
    TImage *tr2Image;
    TImage *tr3Image;
    TImage *tr4Image;
    TLabel *Label3;
    TComboBox *triadasComboBox;
    TStaticText *StaticText2;

    TLabel *Label5;
    TComboBox *layoutComboBox;
    TLabel *Label6;
    TComboBox *spreadCards;
    TButton *addButton;
    TButton *removeButton;
    TButton *clearButton;
    TButton *dealButton;
    TButton *copyButton;
    TButton *pdfButton;
    TLabel *stateLabel;
    TMemo *Memo2;

    TLabel *Label7;
    TEdit *searchEdit;
    TLabel *foundLabel;
    TListBox *resultsList;
    TLabel *unreadLabel;

    TImage *Image2;
    TPanel *Panel1;
    TStaticText *StaticText3;
    TStaticText *licenceLine;

private:
    template <class Control> static Control *require(const QWidget &form, const char *name);
    // Makes every page of the window that has not been made yet.
    static void makeEveryPage(const QWidget &form);

    // Kept for PlaceImage() and PlaceLabel(), which search at each call.
    const QWidget *m_form;
};

template <class Control> Control *Controls::find(const QWidget &form, const char *name)
{
    makeEveryPage(form);
    // Most controls have no meta-object of their own, so Qt's own cast matches any control
    // built on the same Qt class (any page, say); the class the compiler knows decides.
    for (QWidget *widget : form.findChildren<QWidget *>(QString::fromLatin1(name))) {
        if (auto *control = dynamic_cast<Control *>(widget)) {
            return control;
        }
    }
    return nullptr;
}
