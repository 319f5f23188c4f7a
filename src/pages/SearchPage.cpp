// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "pages/SearchPage.h"

#include "deck/DataPaths.h"
#include "search/SearchTexts.h"
#include "toolkit/ControlFont.h"
#include "toolkit/Place.h"
#include "toolkit/TEdit.h"
#include "toolkit/TLabel.h"
#include "toolkit/TListBox.h"

#include <QShowEvent>

#include <array>
#include <utility>

namespace {

// The groups of results, in the order the list shows them.
constexpr std::array<std::pair<SearchText::Kind, const char16_t *>, 4> kGroups{{
    {SearchText::Kind::Card, u"Карты"},
    {SearchText::Kind::Pair, u"Пары"},
    {SearchText::Kind::Triad, u"Триады"},
    {SearchText::Kind::Introduction, u"Знакомство"},
}};

// Shows a new caption. Assistive technology hears a label by its text as its name, and the
// label itself tells it of a new text, once.
void announce(TLabel *label, const QString &caption)
{
    if (label->Caption() != caption) {
        label->SetCaption(caption);
    }
}

} // namespace

SearchPage::SearchPage(QWidget *parent, const DataPaths &paths) : TTabSheet(parent), m_paths(paths)
{
    Label7 = place(new TLabel(this, 16, ControlColor::Red), "Label7", 8, 6, 70, 20);
    Label7->SetCaption(QStringLiteral("Искать:"));

    searchEdit = place(new TEdit(this), "searchEdit", 84, 5, 330, 21);
    searchEdit->setAccessibleName(QStringLiteral("Искать"));
    searchEdit->setPlaceholderText(QStringLiteral("слово из названия, описания или значения"));
    searchEdit->OnChange = [this](QObject *sender) { searchEditChange(sender); };
    searchEdit->OnKeyDown = [this](QObject *sender, int &key) { searchEditKeyDown(sender, key); };
    Label7->setBuddy(searchEdit);

    foundLabel = place(new TLabel(this, 14, ControlColor::Maroon), "foundLabel", 428, 8, 348, 18);
    foundLabel->SetAutoSize(false);

    resultsList = place(new TListBox(this), "resultsList", 8, 34, 768, 404);
    resultsList->setAccessibleName(QStringLiteral("Найденное"));
    resultsList->OnKeyDown = [this](QObject *sender, int &key) { resultsListKeyDown(sender, key); };
    resultsList->OnDblClick = [this](QObject *sender) { resultsListDblClick(sender); };

    unreadLabel = place(new TLabel(this, 14, ControlColor::Maroon), "unreadLabel", 8, 444, 768, 18);
    unreadLabel->SetAutoSize(false);
    unreadLabel->hide();

    setTabOrder(searchEdit, resultsList);
}

void SearchPage::FocusQuery()
{
    searchEdit->setFocus(Qt::ShortcutFocusReason);
    searchEdit->SelectAll();
}

void SearchPage::showEvent(QShowEvent *event)
{
    TTabSheet::showEvent(event);
    // Brought to the front, not merely uncovered with the whole window.
    if (!event->spontaneous()) {
        rebuild();
    }
}

void SearchPage::rebuild()
{
    // Coming back from a result opened, the reader goes on from it to the next.
    const std::optional<SearchText> current = currentText();
    // The old index goes before the new one is built: a folder of texts at their capacity
    // makes an index of tens of megabytes, never to be held twice.
    m_results.clear();
    m_index = SearchIndex();
    SearchTexts::Gathered gathered = SearchTexts::gather(m_paths);
    m_index = SearchIndex(std::move(gathered.texts));
    announce(unreadLabel,
             gathered.unreadable.isEmpty()
                 ? QString()
                 : QStringLiteral("Не удалось прочитать: %1").arg(gathered.unreadable.join(u", ")));
    unreadLabel->setVisible(!gathered.unreadable.isEmpty());
    showResults();
    if (current) {
        for (int row = 0; row < m_rows.size(); ++row) {
            const std::optional<SearchText> text = textAt(row);
            if (text && text->kind == current->kind && text->place == current->place) {
                resultsList->SetItemIndex(row);
                break;
            }
        }
    }
}

void SearchPage::searchEditChange(QObject *)
{
    showResults();
}

void SearchPage::showResults()
{
    const QString query = searchEdit->Text();
    m_results = m_index.find(query);
    m_rows.clear();
    resultsList->setUpdatesEnabled(false);
    resultsList->Clear();
    for (const auto &[kind, caption] : kGroups) {
        QList<int> group;
        for (int i = 0; i < m_results.size(); ++i) {
            if (m_index.texts().at(m_results.at(i).index).kind == kind) {
                group << i;
            }
        }
        if (group.isEmpty()) {
            continue;
        }
        resultsList->AddHeading(
            QStringLiteral("%1 — %2").arg(QString::fromUtf16(caption)).arg(group.size()));
        m_rows << -1;
        for (const int i : std::as_const(group)) {
            const SearchResult &result = m_results.at(i);
            QList<TListBox::Mark> marks;
            for (const SearchSpan &mark : result.marks) {
                marks.append({mark.start, mark.length});
            }
            resultsList->AddItem(m_index.texts().at(result.index).place, result.passage, marks);
            m_rows << i;
        }
    }
    resultsList->SetItemIndex(resultsList->FirstItem());
    resultsList->setUpdatesEnabled(true);

    if (query.trimmed().isEmpty()) {
        announce(foundLabel, QString());
    } else if (m_results.isEmpty()) {
        announce(foundLabel, QStringLiteral("Ничего не найдено"));
    } else {
        announce(foundLabel, QStringLiteral("Найдено: %1").arg(m_results.size()));
    }
}

void SearchPage::searchEditKeyDown(QObject *, int &Key)
{
    if (Key == Qt::Key_Down) {
        Key = 0;
        resultsList->setFocus(Qt::TabFocusReason);
    } else if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
        Key = 0;
        openCurrent();
    }
}

void SearchPage::resultsListKeyDown(QObject *, int &Key)
{
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
        Key = 0;
        openCurrent();
    }
}

void SearchPage::resultsListDblClick(QObject *)
{
    openCurrent();
}

std::optional<SearchText> SearchPage::textAt(int row) const
{
    if (row < 0 || row >= m_rows.size() || m_rows.at(row) < 0) {
        return std::nullopt;
    }
    return m_index.texts().at(m_results.at(m_rows.at(row)).index);
}

std::optional<SearchText> SearchPage::currentText() const
{
    return textAt(resultsList->ItemIndex());
}

void SearchPage::openCurrent()
{
    const std::optional<SearchText> text = currentText();
    if (!text || !OnOpenResult) {
        return;
    }
    // Copies: the page that opens the result may bring this one back, which reads the texts
    // afresh.
    const SearchSpan firstHit = m_results.at(m_rows.at(resultsList->ItemIndex())).firstHit;
    OnOpenResult(*text, firstHit);
}
