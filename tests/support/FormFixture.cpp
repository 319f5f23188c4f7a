// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "support/FormFixture.h"

#include "toolkit/TPageControl.h"

#include <QtTest>

#include <cerrno>
#include <cstring>

// Builds the test's window in member order: the folder is filled first, the recorder stands before
// the form exists, and the controls are looked up last. The constructor body then shows the window
// and selects the page.
FormFixture::FormFixture(PageId page) : FormFixture(page, QByteArrayLiteral("app")) {}

FormFixture::FormFixture(PageId page, const QByteArray &folderName)
    : folder(folderName), form([this] { return folder.location(); },
                               FilePath(folder.parent() + QStringLiteral("/data/journal.sqlite")))
{
    form.Show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        // Only a warning: the test goes on.
        qWarning("the window was not shown");
    }
    ui.PageControl1->SetActivePageIndex(form.PageIndex(page));
}

QString FormFixture::cannotOpen(const QString &relative) const
{
    return QStringLiteral("Cannot open file \"%1\". %2.")
        .arg(folder.file(relative), QString::fromLocal8Bit(std::strerror(ENOENT)));
}
