// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "pages/TriadsPage.h"

#include "deck/CardNames.h"
#include "deck/DataPaths.h"
#include "meanings/TriadTable.h"
#include "reading/ReadingText.h"
#include "toolkit/ControlFont.h"
#include "toolkit/Place.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TImage.h"
#include "toolkit/TLabel.h"
#include "toolkit/TStaticText.h"

namespace {
// Fills a page with a list of the triad table's combinations, four picture boxes and the text of a
// meaning. A pick, ShowRow and RestoreRow all go through triadasComboBoxChange, which finds the
// row at the list's index, loads the pictures, then sets the text and last of all m_row. The index
// must therefore be set before the handler is called. ShowRow lets a failed load out to its
// caller, while RestoreRow catches it and empties the page.
const QString kPrompt = QStringLiteral("Выберите сочетание:");
} // namespace

TriadsPage::TriadsPage(QWidget *parent, const DataPaths &paths) : TTabSheet(parent), m_paths(paths)
{
    triadasComboBox = place(new TComboBox(this), "triadasComboBox", 8, 5, 769, 21);
    triadasComboBox->SetItems(TriadTable::entryNames());
    triadasComboBox->SetPrompt(kPrompt);
    triadasComboBox->SetDropDownCount(15);
    triadasComboBox->SetItemHeight(13);
    triadasComboBox->SetCaption(QStringLiteral("Сочетание карт"));
    triadasComboBox->OnChange = [this](QObject *sender) { triadasComboBoxChange(sender); };

    TImage **boxes[] = {&tr1Image, &tr2Image, &tr3Image, &tr4Image};
    const char *names[] = {"tr1Image", "tr2Image", "tr3Image", "tr4Image"};
    // Boxes 170 wide at a step of 180 leave gaps of 10: their left edges fall at 10, 190, 370 and
    // 550.
    for (int i = 0; i < 4; ++i) {
        *boxes[i] = place(new TImage(this), names[i], 10 + 180 * i, 50, 170, 250);
        (*boxes[i])->SetStretch(true);
    }

    Label3 = place(new TLabel(this, 20, ControlColor::Red), "Label3", 10, 320, 192, 24);
    Label3->SetCaption(QStringLiteral("Значение сочетания:"));

    StaticText2 = place(new TStaticText(this, 16, ControlColor::Maroon, Qt::AlignLeft),
                        "StaticText2", 208, 312, 505, 153);
    Label3->setBuddy(StaticText2);
    setTabOrder(triadasComboBox, StaticText2);
}

void TriadsPage::triadasComboBoxChange(QObject *)
{
    const std::optional<TriadTable::Triad> triad = TriadTable::row(triadasComboBox->ItemIndex());
    if (!triad) {
        return;
    }
    // Each box takes its new picture only once it has loaded; a failure ends the handler with
    // the boxes after it, and the text, as they were.
    TImage *boxes[] = {tr1Image, tr2Image, tr3Image, tr4Image};
    for (qsizetype i = 0; i < triad->cards.size(); ++i) {
        boxes[i]->LoadFromFile(m_paths.cardPicture(triad->cards[i]), cardTitle(triad->cards[i]));
    }
    // The four-card row's last picture must not stay beside a combination of three.
    if (triad->cards.size() < 4) {
        tr4Image->Clear();
    }
    StaticText2->SetText(triad->meaning);
    // Set last, so that a load that throws leaves m_row at the row whose text still stands.
    m_row = triadasComboBox->ItemIndex();
}

bool TriadsPage::RestoreRow(int row)
{
    if (!TriadTable::row(row)) {
        return false;
    }
    try {
        triadasComboBox->SetItemIndex(row);
        triadasComboBoxChange(this);
        return true;
    } catch (const std::exception &) {
        // The load may fail at the third picture with two boxes already filled, so all four are
        // emptied along with the list, the text and m_row.
        triadasComboBox->SetItemIndex(-1);
        triadasComboBox->SetPrompt(kPrompt);
        for (TImage *box : {tr1Image, tr2Image, tr3Image, tr4Image}) {
            box->Clear();
        }
        StaticText2->SetText(QString());
        m_row = -1;
        return false;
    }
}

void TriadsPage::ShowRow(int row)
{
    triadasComboBox->SetItemIndex(row);
    triadasComboBoxChange(this);
}

QString TriadsPage::CurrentReading() const
{
    // After a failed load the list stands at the new row beside the earlier text;
    // ReadingText::triad compares the two and gives an empty string when they differ.
    return ReadingText::triad(triadasComboBox->ItemIndex(), StaticText2->Text());
}
