// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "pages/CardMeaningsPage.h"

#include "deck/CardNames.h"
#include "deck/DataPaths.h"
#include "reading/ReadingText.h"
#include "search/SearchIndex.h"
#include "toolkit/ControlFont.h"
#include "toolkit/Place.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TImage.h"
#include "toolkit/TLabel.h"
#include "toolkit/TMemo.h"

#include <QTextCursor>

namespace {
const QString kPrompt = QStringLiteral("Выберите карту:");
} // namespace

CardMeaningsPage::CardMeaningsPage(QWidget *parent, const DataPaths &paths)
    : TTabSheet(parent), m_paths(paths)
{
    cardname = place(new TLabel(this, 19, ControlColor::Red), "cardname", 208, 7, 0, 24);

    karta = place(new TImage(this), "karta", 8, 32, 329, 430);
    karta->SetStretch(true);
    karta->SetCenter(true);

    Label1 = place(new TLabel(this, 20, ControlColor::Red), "Label1", 8, 7, 150, 24);
    Label1->SetCaption(QStringLiteral("Название карты:"));
    Label1->setBuddy(cardname);

    // Entry p is card p, so the prompt takes position 0.
    QStringList entries{kPrompt};
    for (int n = 1; n <= kCardCount; ++n) {
        entries.append(cardEntry(n));
    }
    cards = place(new TComboBox(this), "cards", 360, 15, 415, 21);
    cards->SetItems(entries);
    cards->SetPrompt(kPrompt);
    cards->SetDropDownCount(37);
    cards->SetItemHeight(13);
    cards->SetCaption(QStringLiteral("Карта"));
    cards->OnChange = [this](QObject *sender) { cardsChange(sender); };

    Memo1 = place(new TMemo(this), "Memo1", 361, 40, 415, 425);
    Memo1->setAccessibleName(QStringLiteral("Описание карты"));
    setTabOrder(cards, Memo1);
}

void CardMeaningsPage::cardsChange(QObject *)
{
    // Text that selects no entry, and the prompt at position 0, name no card: the page keeps
    // the card it shows.
    const int n = cards->ItemIndex();
    if (!isCardNumber(n)) {
        return;
    }
    cardsview(n);
}

void CardMeaningsPage::cardsview(int n)
{
    karta->LoadFromFile(m_paths.cardPicture(n), cardTitle(n));
    // Only the cards of the deck have names; any other number that has a picture shows
    // none, and still gets its description.
    cardname->SetCaption(isCardNumber(n) ? cardName(n) : QString());
    Memo1->setExtraSelections({});
    Memo1->LoadFromFile(m_paths.cardDescription(n));
    m_shown = n;
}

void CardMeaningsPage::ShowCard(int n)
{
    cards->SetItemIndex(n);
    cardsview(n);
}

void CardMeaningsPage::ShowFound(const QString &searched, const QList<SearchSpan> &hits)
{
    if (hits.isEmpty() || Memo1->toPlainText() != searched) {
        return;
    }
    // Each word as a selection looks, whether or not the memo has the keyboard.
    QTextCharFormat marked;
    marked.setBackground(Memo1->palette().color(QPalette::Active, QPalette::Highlight));
    marked.setForeground(Memo1->palette().color(QPalette::Active, QPalette::HighlightedText));
    QList<QTextEdit::ExtraSelection> marks;
    for (const SearchSpan &hit : hits) {
        QTextCursor cursor(Memo1->document());
        cursor.setPosition(hit.start);
        cursor.setPosition(hit.start + hit.length, QTextCursor::KeepAnchor);
        marks.append({cursor, marked});
    }
    Memo1->setExtraSelections(marks);
    Memo1->setTextCursor(marks.first().cursor);
    Memo1->centerCursor();
    Memo1->setFocus(Qt::OtherFocusReason);
}

bool CardMeaningsPage::RestoreCard(int n)
{
    if (!isCardNumber(n)) {
        return false;
    }
    try {
        cards->SetItemIndex(n);
        cardsview(n);
        return true;
    } catch (const std::exception &) {
        cards->SetItemIndex(-1);
        cards->SetPrompt(kPrompt);
        karta->Clear();
        cardname->SetCaption(QString());
        Memo1->SetText(QString());
        m_shown = 0;
        return false;
    }
}

QString CardMeaningsPage::CurrentReading() const
{
    // After a pick whose description failed, the name already is the new card's while the
    // description is still the last card's: no reading then.
    if (!isCardNumber(m_shown) || cardname->Caption() != cardName(m_shown)) {
        return {};
    }
    return ReadingText::card(m_shown, Memo1->toPlainText());
}
