// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "support/Controls.h"

#include "app/MainForm.h"
#include "toolkit/TButton.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TEdit.h"
#include "toolkit/TImage.h"
#include "toolkit/TLabel.h"
#include "toolkit/TListBox.h"
#include "toolkit/TMemo.h"
#include "toolkit/TPageControl.h"
#include "toolkit/TPanel.h"
#include "toolkit/TStaticText.h"

// Resolves the window's widgets by object name and C++ class, stopping the test at the first that
// does not fit. The constructor passes each control through require() and so through find(), which
// makes every page before it searches, so controls on pages never looked at are found too. The
// place pictures and captions are looked up anew at each call, and the two page queries are handed
// on to the main form. The window is borrowed and has to outlive this object.
template <class Control> Control *Controls::require(const QWidget &form, const char *name)
{
    Control *control = find<Control>(form, name);
    if (!control) {
        qFatal("the window has no control named %s of the expected class", name);
    }
    return control;
}

void Controls::makeEveryPage(const QWidget &form)
{
    // Page(i) is called only for its effect of making the page; what it returns is dropped.
    for (QWidget *widget : form.findChildren<QWidget *>(QStringLiteral("PageControl1"))) {
        if (auto *pages = dynamic_cast<TPageControl *>(widget)) {
            for (int i = 0; i < pages->PageCount(); ++i) {
                pages->Page(i);
            }
        }
    }
}

// The member's name doubles as the object name and its pointer type as the class: FIND(Label1)
// becomes Label1(require<TLabel>(form, "Label1")). Renaming a member therefore changes what is
// looked up.
#define FIND(name) name(require<std::remove_pointer_t<decltype(name)>>(form, #name))

Controls::Controls(const QWidget &form)
    : FIND(PageControl1), FIND(TabSheet1), FIND(TabSheet2), FIND(TabSheet3), FIND(TabSheet4),
      FIND(TabSheet6), FIND(TabSheet7), FIND(TabSheet5), FIND(Image1), FIND(Label4),
      FIND(InfootorivalMemo), FIND(cardname), FIND(karta), FIND(Label1), FIND(cards), FIND(Memo1),
      FIND(sel1Image), FIND(sel2Image), FIND(Label2), FIND(Sel1), FIND(Sel2), FIND(StaticText1),
      FIND(tr1Image), FIND(tr2Image), FIND(tr3Image), FIND(tr4Image), FIND(Label3),
      FIND(triadasComboBox), FIND(StaticText2), FIND(Label5), FIND(layoutComboBox), FIND(Label6),
      FIND(spreadCards), FIND(addButton), FIND(removeButton), FIND(clearButton), FIND(dealButton),
      FIND(copyButton), FIND(pdfButton), FIND(stateLabel), FIND(Memo2), FIND(Label7),
      FIND(searchEdit), FIND(foundLabel), FIND(resultsList), FIND(unreadLabel), FIND(Image2),
      FIND(Panel1), FIND(StaticText3), FIND(licenceLine), m_form(&form)
{
}

TImage *Controls::PlaceImage(int n) const
{
    // For n = 3 the name is "place3Image". The temporary array lives until require() returns, so
    // the pointer into it stays valid.
    return require<TImage>(*m_form,
                           QByteArray("place" + QByteArray::number(n) + "Image").constData());
}

TLabel *Controls::PlaceLabel(int n) const
{
    return require<TLabel>(*m_form,
                           QByteArray("place" + QByteArray::number(n) + "Label").constData());
}

PageId Controls::ActivePage() const
{
    // A cast to a reference throws std::bad_cast when the widget is not a TMainForm.
    return dynamic_cast<const TMainForm &>(*m_form).ActivePage();
}

int Controls::PageIndex(PageId page) const
{
    return dynamic_cast<const TMainForm &>(*m_form).PageIndex(page);
}
