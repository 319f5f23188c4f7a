// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "pages/PairCombinationsPage.h"

#include "deck/CardNames.h"
#include "deck/DataPaths.h"
#include "meanings/PairMeanings.h"
#include "meanings/PairTable.h"
#include "reading/ReadingText.h"
#include "search/SearchIndex.h"
#include "toolkit/ControlFont.h"
#include "toolkit/Place.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TImage.h"
#include "toolkit/TLabel.h"
#include "toolkit/TStaticText.h"

namespace {
// Shows the meaning of an ordered pair of cards picked from two lists. A first card goes through
// Sel1Click, which clears the second card and the meaning, and then Sel1Change, which shows its
// picture and refills the second list. A second card goes through Sel2Change to parznach, which
// looks the pair up. A list row counts from 0 and a card from 1, so row + 1 is the card
// throughout. RestorePair and ShowPair run these same handlers in the same order.
const QString kSecondPrompt = QStringLiteral("Выберите вторую карту");
// Stands in the second list for the first card: a card cannot pair with itself.
const QString kBlankEntry = QStringLiteral("     ");
const QString kFirstPrompt = QStringLiteral("Выберите первую карту");
} // namespace

// `paths` is kept by reference, so it must outlive the page. The first list stays empty until
// LoadFirstCards is called.
PairCombinationsPage::PairCombinationsPage(QWidget *parent, const DataPaths &paths)
    : TTabSheet(parent), m_paths(paths)
{
    Sel1 = place(new TComboBox(this), "Sel1", 30, 15, 170, 21);
    Sel1->SetPrompt(kFirstPrompt);
    Sel1->SetDropDownCount(36);
    Sel1->SetCaption(QStringLiteral("Первая карта"));
    Sel1->OnClick = [this](QObject *sender) { Sel1Click(sender); };
    Sel1->OnChange = [this](QObject *sender) { Sel1Change(sender); };

    Sel2 = place(new TComboBox(this), "Sel2", 530, 15, 170, 21);
    Sel2->SetPrompt(kSecondPrompt);
    Sel2->SetDropDownCount(36);
    // Closed until Sel1Change has filled it for a first card.
    Sel2->setEnabled(false);
    Sel2->SetCaption(QStringLiteral("Вторая карта"));
    Sel2->OnChange = [this](QObject *sender) { Sel2Change(sender); };

    sel1Image = place(new TImage(this), "sel1Image", 30, 50, 170, 250);
    sel1Image->SetStretch(true);
    sel2Image = place(new TImage(this), "sel2Image", 530, 50, 170, 250);
    sel2Image->SetStretch(true);

    Label2 = place(new TLabel(this, 20, ControlColor::Red), "Label2", 264, 15, 187, 24);
    Label2->SetCaption(QStringLiteral("Значение сочетания"));

    StaticText1 = place(new TStaticText(this, 15, ControlColor::Maroon, Qt::AlignHCenter),
                        "StaticText1", 216, 48, 297, 201);
    Label2->setBuddy(StaticText1);
    setTabOrder(Sel1, Sel2);
    setTabOrder(Sel2, StaticText1);
    // The table of meanings is read as the window is made, so that no pick waits for it.
    PairTable::builtIn();
}

void PairCombinationsPage::LoadFirstCards()
{
    // The file's lines must stand in card order, as a card's number is taken from its row.
    Sel1->LoadItemsFromFile(m_paths.cardList());
}

void PairCombinationsPage::Sel1Click(QObject *)
{
    Sel2->SetItemIndex(-1);
    Sel2->SetText(kSecondPrompt);
    sel2Image->Clear();
    StaticText1->SetText(QStringLiteral(" "));
    // The first card and m_first stay; Sel1Change replaces them.
    m_second = 0;
}

void PairCombinationsPage::Sel1Change(QObject *)
{
    const int p = Sel1->ItemIndex();
    // Text that selects no entry names no card: both lists and the meaning stay as they are.
    if (p < 0) {
        return;
    }
    const int n = p + 1;
    // If this throws, the second list and m_first are left untouched, and RestorePair then clears
    // the page.
    sel1Image->LoadFromFile(m_paths.cardPicture(n), cardTitle(n));
    Sel2->setEnabled(true);
    if (isQuerentCard(n)) {
        StaticText1->SetText(QString::fromUtf8(PairMeanings::kRefusal));
        Sel2->setEnabled(false);
    }
    // Read afresh each time, so that the second list follows the file as it is now.
    Sel2->LoadItemsFromFile(m_paths.cardList());
    // The row is blanked, not removed, so the rows below keep their numbers: with card 5 first,
    // row 4 is blank and row 5 is still card 6.
    Sel2->SetItem(p, kBlankEntry);
    // Set last, once the picture and the list have loaded; a refused card is counted as shown too.
    m_first = n;
}

void PairCombinationsPage::Sel2Change(QObject *)
{
    // Text that selects no entry names no card: the second picture and the meaning stay.
    if (Sel2->ItemIndex() < 0) {
        return;
    }
    const int n = Sel2->ItemIndex() + 1;
    sel2Image->LoadFromFile(m_paths.cardPicture(n), cardTitle(n));
    parznach();
}

void PairCombinationsPage::parznach()
{
    // The pair is read from the lists, not from m_first and m_second, which record only what has
    // been shown.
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
        // Only a pair whose meaning is on the page is remembered as shown.
        m_second = second;
        break;
    case PairMeanings::Outcome::Nothing:
        break;
    }
}

bool PairCombinationsPage::RestorePair(int first, int second)
{
    if (!isCardNumber(first)) {
        return false;
    }
    try {
        Sel1->SetItemIndex(first - 1);
        // The handlers are called by hand, the click first: it would wipe the refusal text if it
        // ran after the change.
        Sel1Click(this);
        Sel1Change(this);
    } catch (const std::exception &) {
        clearFirst();
        return false;
    }
    if (!isCardNumber(second) || !Sel2->isEnabled()) {
        // With no second card asked for, the first alone is a success: (5, 0) gives true. A second
        // card asked for after a refused first gives false, the refusal staying on the page.
        return !isCardNumber(second);
    }
    try {
        Sel2->SetItemIndex(second - 1);
        Sel2Change(this);
        return true;
    } catch (const std::exception &) {
        // Takes away the second card and the meaning, leaving the first card shown.
        Sel1Click(this);
        return false;
    }
}

void PairCombinationsPage::ShowPair(int first, int second)
{
    Sel1->SetItemIndex(first - 1);
    Sel1Click(this);
    Sel1Change(this);
    if (Sel2->isEnabled()) {
        Sel2->SetItemIndex(second - 1);
        Sel2Change(this);
    }
}

void PairCombinationsPage::ShowFound(const QString &searched, const QList<SearchSpan> &hits)
{
    // The spans are offsets into `searched`; over any other text they would mark the wrong words.
    if (StaticText1->Text() != searched) {
        return;
    }
    QList<TStaticText::Mark> marks;
    for (const SearchSpan &hit : hits) {
        marks.append({hit.start, hit.length});
    }
    StaticText1->SetMarks(marks);
}

void PairCombinationsPage::clearFirst()
{
    // Also sets m_second to 0, so with m_first cleared below the page reports no pair.
    Sel1Click(this);
    Sel1->SetItemIndex(-1);
    Sel1->SetPrompt(kFirstPrompt);
    sel1Image->Clear();
    Sel2->SetItems({});
    Sel2->setEnabled(false);
    StaticText1->SetText(QString());
    m_first = 0;
}

QString PairCombinationsPage::CurrentReading() const
{
    // A list with nothing picked has index -1 and so passes 0, which is no card.
    return ReadingText::pair(Sel1->ItemIndex() + 1, Sel2->ItemIndex() + 1, StaticText1->Text());
}
