// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "pages/JournalPage.h"

#include "deck/DataPaths.h"
#include "journal/Journal.h"
#include "toolkit/TEdit.h"
#include "toolkit/Zoom.h"

#include <QBoxLayout>

JournalPage::JournalPage(QWidget *parent, const DataPaths &paths, Journal &journal)
    : TTabSheet(parent), m_paths(paths), m_journal(journal)
{
    auto *column = new QVBoxLayout;
    setDesignLayout(column, QMargins(8, 5, 6, 6), 8);
    journalFilter = new TEdit(this);
    journalFilter->setObjectName(QStringLiteral("journalFilter"));
    journalFilter->setAccessibleName(QStringLiteral("Найти в дневнике"));
    column->addWidget(journalFilter);
    column->addStretch(1);
}
