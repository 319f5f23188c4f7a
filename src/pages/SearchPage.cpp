// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "pages/SearchPage.h"

#include "deck/DataPaths.h"
#include "search/SearchQuery.h"
#include "search/SearchTexts.h"
#include "toolkit/ControlFont.h"
#include "toolkit/TEdit.h"
#include "toolkit/TLabel.h"
#include "toolkit/TListBox.h"
#include "toolkit/Zoom.h"

#include <QBoxLayout>
#include <QShowEvent>

#include <array>
#include <utility>

namespace {

// The most characters the field holds, of what is typed or pasted into it: more than twice
// what the search takes of a query (SearchQuery::kMaxCharacters), so that a query edited at
// its beginning still has all its words. Beyond that a longer text only makes the field
// dearer: a line edit lays out its whole text at every key, and Qt's copies a paste longer
// than it holds once for every character it keeps, so a page of 32,000 characters pasted held
// the window 30 ms.
constexpr int kFieldLength = 1000;

// The groups of results, in the order the list shows them.
constexpr std::array<std::pair<SearchText::Kind, const char16_t *>, 4> kGroups{{
    {SearchText::Kind::Card, u"Карты"},
    {SearchText::Kind::Pair, u"Пары"},
    {SearchText::Kind::Triad, u"Триады"},
    {SearchText::Kind::Introduction, u"Знакомство"},
}};

// What of a query cut at its bounds was searched: «искались первые 50 слов».
QString searchedPart(int words)
{
    if (words == 0) {
        return QStringLiteral("искались только первые %1 знаков").arg(SearchQuery::kMaxCharacters);
    }
    if (words == 1) {
        return QStringLiteral("искалось только первое слово");
    }
    const int last = words % 10;
    const bool teen = words % 100 >= 11 && words % 100 <= 14;
    const char16_t *noun = teen || last == 0 || last >= 5 ? u"слов"
                           : last == 1                    ? u"слово"
                                                          : u"слова";
    return QStringLiteral("искались первые %1 %2").arg(words).arg(QString::fromUtf16(noun));
}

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
    // The page lays itself out: a row with the field, the list below it taking the rest, and
    // under the list the line that names a file that could not be read.
    auto *column = new QVBoxLayout;
    setDesignLayout(column, QMargins(8, 5, 6, 6), 8);
    auto *row = new QHBoxLayout;
    column->addLayout(row);
    Zoom::setDesignLayout(row, QMargins(), 6);

    Label7 = new TLabel(this, 16, ControlColor::Red);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->SetCaption(QStringLiteral("Искать:"));
    // The field starts where the spread page's list does, after a caption 70 pixels wide.
    Zoom::setDesignMinimumSize(Label7, QSize(70, 0));
    row->addWidget(Label7, 0, Qt::AlignBottom);

    searchEdit = new TEdit(this);
    searchEdit->setObjectName(QStringLiteral("searchEdit"));
    searchEdit->setAccessibleName(QStringLiteral("Искать"));
    searchEdit->setPlaceholderText(QStringLiteral("слово из названия, описания или значения"));
    searchEdit->setMaxLength(kFieldLength);
    searchEdit->OnChange = [this](QObject *sender) { searchEditChange(sender); };
    searchEdit->OnKeyDown = [this](QObject *sender, int &key) { searchEditKeyDown(sender, key); };
    Label7->setBuddy(searchEdit);
    // The design's 330 pixels wide and 21 high, or higher where its font needs more room.
    Zoom::setDesignMinimumSize(searchEdit, QSize(330, 21));
    row->addWidget(searchEdit, 0, Qt::AlignBottom);
    Zoom::addDesignSpacing(row, 8);

    foundLabel = new TLabel(this, 14, ControlColor::Maroon);
    foundLabel->setObjectName(QStringLiteral("foundLabel"));
    foundLabel->SetAutoSize(false);
    row->addWidget(foundLabel, 1, Qt::AlignBottom);

    resultsList = new TListBox(this);
    resultsList->setObjectName(QStringLiteral("resultsList"));
    resultsList->setAccessibleName(QStringLiteral("Найденное"));
    resultsList->OnKeyDown = [this](QObject *sender, int &key) { resultsListKeyDown(sender, key); };
    resultsList->OnDblClick = [this](QObject *sender) { resultsListDblClick(sender); };
    column->addWidget(resultsList, 1);

    unreadLabel = new TLabel(this, 14, ControlColor::Maroon);
    unreadLabel->setObjectName(QStringLiteral("unreadLabel"));
    unreadLabel->SetAutoSize(false);
    // A long list of files is cut at the page's edge. Hidden, the line keeps its room: the list
    // stays where it is when a file goes missing or comes back.
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    policy.setRetainSizeWhenHidden(true);
    unreadLabel->setSizePolicy(policy);
    column->addWidget(unreadLabel);
    unreadLabel->hide();

    setTabOrder(searchEdit, resultsList);
}

void SearchPage::FocusQuery()
{
    searchEdit->setFocus(Qt::ShortcutFocusReason);
    searchEdit->SelectAll();
}

QString SearchPage::Query() const
{
    return searchEdit->Text();
}

int SearchPage::CurrentRow() const
{
    return resultsList->ItemIndex();
}

void SearchPage::ShowQuery(const QString &query, int row)
{
    if (query != searchEdit->Text()) {
        searchEdit->SetText(query);
        showResults();
    }
    if (textAt(row)) {
        resultsList->SetItemIndex(row);
    }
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
    resultsList->BeginUpdate();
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
    resultsList->EndUpdate();
    resultsList->SetItemIndex(resultsList->FirstItem());
    resultsList->setUpdatesEnabled(true);

    if (query.trimmed().isEmpty()) {
        announce(foundLabel, QString());
        return;
    }
    QString found = m_results.isEmpty() ? QStringLiteral("Ничего не найдено")
                                        : QStringLiteral("Найдено: %1").arg(m_results.size());
    // A query beyond the search's bounds is searched by its beginning; the field keeps what it
    // holds of it, and the line says what was searched.
    const SearchQuery::Bound bound = SearchQuery::bound(query);
    if (bound.cut) {
        found += QStringLiteral(" (%1)").arg(searchedPart(bound.words));
    }
    announce(foundLabel, found);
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
    const SearchResult result = m_results.at(m_rows.at(resultsList->ItemIndex()));
    OnOpenResult(*text, result);
}
