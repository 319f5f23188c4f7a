// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "app/ErrorDisplay.h"

#include "toolkit/TApplication.h"

#include <QMessageBox>
#include <QPushButton>

void showErrorBox(const QString &text)
{
    QMessageBox box(QMessageBox::Critical, TApplication::Title(), text, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("ErrorBox"));
    // The button's text stays as it always was, whatever Qt's translations call it.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}
