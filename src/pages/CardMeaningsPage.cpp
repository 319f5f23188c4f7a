// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// The Card meanings page: a card picked in the list shows its picture, its name and its
// description.
#include "app/MainForm.h"

#include "deck/CardNames.h"
#include "deck/DataPaths.h"
#include "toolkit/ControlFont.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TImage.h"
#include "toolkit/TLabel.h"
#include "toolkit/TMemo.h"
#include "toolkit/TTabSheet.h"

void TMainForm::createCardMeaningsPage()
{
    QWidget *page = TabSheet2;
    cardname = place(new TLabel(page, 19, ControlColor::Red), "cardname", 208, 7, 0, 24);

    karta = place(new TImage(page), "karta", 8, 32, 329, 430);
    karta->SetStretch(true);
    karta->SetCenter(true);
    karta->setAccessibleName(QStringLiteral("Карта"));

    Label1 = place(new TLabel(page, 20, ControlColor::Red), "Label1", 8, 7, 150, 24);
    Label1->SetCaption(QStringLiteral("Название карты:"));

    // Entry p is card p, so the prompt takes position 0.
    const QString prompt = QStringLiteral("Выберите карту:");
    QStringList entries{prompt};
    for (int n = 1; n <= kCardCount; ++n) {
        entries.append(QString::number(n).leftJustified(4, u' ') + cardName(n));
    }
    cards = place(new TComboBox(page), "cards", 360, 15, 415, 21);
    cards->SetItems(entries);
    cards->SetText(prompt);
    cards->SetDropDownCount(37);
    cards->SetItemHeight(13);
    cards->setAccessibleName(QStringLiteral("Карта"));
    cards->OnChange = [this](QObject *sender) { cardsChange(sender); };

    Memo1 = place(new TMemo(page), "Memo1", 361, 40, 415, 425);
    Memo1->setAccessibleName(QStringLiteral("Значение карты"));
    setTabOrder(cards, Memo1);
}

void TMainForm::cardsChange(QObject *)
{
    cardsview(cards->ItemIndex());
}

void TMainForm::cardsview(int n)
{
    karta->LoadFromFile(DataPaths::cardPicture(n));
    // Only the cards of the deck have names; any other number that has a picture shows
    // none, and still gets its description.
    cardname->SetCaption(isCardNumber(n) ? cardName(n) : QString());
    Memo1->LoadFromFile(DataPaths::cardDescription(n));
}
