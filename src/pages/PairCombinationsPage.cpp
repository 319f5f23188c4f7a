// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// The Pair combinations page: a first and a second card, their pictures, and the meaning
// of the ordered pair between them.
#include "app/MainForm.h"

#include "deck/DataPaths.h"
#include "tables/PairMeanings.h"
#include "tables/PairTable.h"
#include "toolkit/ControlFont.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TImage.h"
#include "toolkit/TLabel.h"
#include "toolkit/TStaticText.h"
#include "toolkit/TTabSheet.h"

namespace {
const QString kSecondPrompt = QStringLiteral("Выберите вторую карту");
// Stands in the second list for the first card: a card cannot pair with itself.
const QString kBlankEntry = QStringLiteral("     ");
} // namespace

void TMainForm::createPairCombinationsPage()
{
    QWidget *page = TabSheet3;
    Sel1 = place(new TComboBox(page), "Sel1", 30, 15, 170, 21);
    Sel1->SetText(QStringLiteral("Выберите первую карту"));
    Sel1->SetDropDownCount(36);
    Sel1->setAccessibleName(QStringLiteral("Первая карта"));
    Sel1->OnClick = [this](QObject *sender) { Sel1Click(sender); };
    Sel1->OnChange = [this](QObject *sender) { Sel1Change(sender); };

    Sel2 = place(new TComboBox(page), "Sel2", 530, 15, 170, 21);
    Sel2->SetText(kSecondPrompt);
    Sel2->SetDropDownCount(36);
    Sel2->setEnabled(false);
    Sel2->setAccessibleName(QStringLiteral("Вторая карта"));
    Sel2->OnChange = [this](QObject *sender) { Sel2Change(sender); };

    sel1Image = place(new TImage(page), "sel1Image", 30, 50, 170, 250);
    sel1Image->SetStretch(true);
    sel2Image = place(new TImage(page), "sel2Image", 530, 50, 170, 250);
    sel2Image->SetStretch(true);

    Label2 = place(new TLabel(page, 20, ControlColor::Red), "Label2", 264, 15, 187, 24);
    Label2->SetCaption(QStringLiteral("Значение сочетания"));

    StaticText1 = place(new TStaticText(page, 15, ControlColor::Maroon, Qt::AlignHCenter),
                        "StaticText1", 216, 48, 297, 201);
    StaticText1->setAccessibleName(QStringLiteral("Значение сочетания"));
    setTabOrder(Sel1, Sel2);
    // The table of meanings is read as the window is made, so that no pick waits for it.
    PairTable::builtIn();
}

void TMainForm::Sel1Click(QObject *)
{
    Sel2->SetItemIndex(-1);
    Sel2->SetText(kSecondPrompt);
    sel2Image->Clear();
    StaticText1->SetText(QStringLiteral(" "));
}

void TMainForm::Sel1Change(QObject *)
{
    const int p = Sel1->ItemIndex();
    const int n = p + 1;
    sel1Image->LoadFromFile(DataPaths::cardPicture(n));
    Sel2->setEnabled(true);
    if (n == 28 || n == 29) {
        StaticText1->SetText(QString::fromUtf8(PairMeanings::kRefusal));
        Sel2->setEnabled(false);
    }
    // Read afresh each time, so that the second list follows the file as it is now.
    Sel2->LoadItemsFromFile(DataPaths::cardList());
    Sel2->SetItem(p, kBlankEntry);
}

void TMainForm::Sel2Change(QObject *)
{
    sel2Image->LoadFromFile(DataPaths::cardPicture(Sel2->ItemIndex() + 1));
    parznach();
}

void TMainForm::parznach()
{
    const int first = Sel1->ItemIndex() + 1;
    const int second = Sel2->ItemIndex() + 1;
    const PairMeanings::Answer answer = PairMeanings::lookup(first, second);
    switch (answer.outcome) {
    case PairMeanings::Outcome::Refused:
        Sel2->setEnabled(false);
        StaticText1->SetText(answer.text);
        break;
    case PairMeanings::Outcome::Text:
        StaticText1->SetText(answer.text);
        break;
    case PairMeanings::Outcome::Nothing:
        break;
    }
}
