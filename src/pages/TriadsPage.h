// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "pages/PageId.h"
#include "toolkit/TTabSheet.h"

#include <QString>

class DataPaths;
class QObject;
class TComboBox;
class TImage;
class TLabel;
class TStaticText;

// The Triads page: one of the fixed combinations, its card pictures side by side and its
// meaning below them.
class TriadsPage : public TTabSheet {
public:
    static constexpr PageId Id = PageId::Triads;
    static QString Caption() { return QStringLiteral("Кармическое значение триад"); }

    TriadsPage(QWidget *parent, const DataPaths &paths);

    // The row of the combination the page shows; -1 for none.
    int ShownRow() const { return m_row; }
    // Shows a combination as if it were picked, when its pictures can be read; otherwise leaves
    // the page as it is at start and shows no error.
    bool RestoreRow(int row);
    // Shows a combination as if the user had picked it in the list, errors and all.
    void ShowRow(int row);

    // The combination, its cards and its meaning, as text to copy; empty until the page shows
    // a combination's meaning.
    QString CurrentReading() const;

private:
    void triadasComboBoxChange(QObject *Sender);

    const DataPaths &m_paths;
    int m_row = -1;
    TImage *tr1Image;
    TImage *tr2Image;
    TImage *tr3Image;
    TImage *tr4Image;
    TLabel *Label3;
    TComboBox *triadasComboBox;
    TStaticText *StaticText2;
};
