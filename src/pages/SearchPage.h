// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "pages/PageId.h"
#include "search/SearchIndex.h"
#include "toolkit/TTabSheet.h"

#include <QString>

#include <QList>

#include <functional>
#include <optional>

class DataPaths;
class QObject;
class TEdit;
class TLabel;
class TListBox;

// The Search page: a word typed into the field finds every text of the program that speaks
// of it — the cards' names and descriptions, the pair meanings, the combinations and the
// introduction — listed by where they live, each with a passage around its first hit; a
// result opens where it lives. The texts are read afresh each time the page comes to the
// front, so that an edited file is found as it now reads. Of a query longer than the search
// takes, its first words are searched, and the count line says how many.
class SearchPage : public TTabSheet {
public:
    static constexpr PageId Id = PageId::Search;
    static QString Caption() { return QStringLiteral("Поиск"); }

    SearchPage(QWidget *parent, const DataPaths &paths);

    // Raised with the text a result lives in and the result, its hits with it, when the user
    // opens it.
    std::function<void(const SearchText &text, const SearchResult &result)> OnOpenResult;

    // Puts the keyboard in the field with its whole text selected, ready for a new query.
    void FocusQuery();

    // The query in the field, and the row of the result that is current (-1 for none).
    QString Query() const;
    int CurrentRow() const;
    // Searches a query as if typed, with the result at `row` current where the list has one.
    void ShowQuery(const QString &query, int row);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void searchEditChange(QObject *Sender);
    void searchEditKeyDown(QObject *Sender, int &Key);
    void resultsListKeyDown(QObject *Sender, int &Key);
    void resultsListDblClick(QObject *Sender);

    // Reads the texts afresh and runs the query again.
    void rebuild();
    void showResults();
    void openCurrent();
    // The text of the result at a row of the list; none for a heading.
    std::optional<SearchText> textAt(int row) const;
    std::optional<SearchText> currentText() const;

    const DataPaths &m_paths;
    SearchIndex m_index;
    QList<SearchResult> m_results;
    // For each row of the list, its result in m_results; -1 for a heading.
    QList<int> m_rows;
    TLabel *Label7;
    TEdit *searchEdit;
    TLabel *foundLabel;
    TListBox *resultsList;
    TLabel *unreadLabel;
};
