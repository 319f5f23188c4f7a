// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "app/Desktop.h"

#include "toolkit/TApplication.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

#include <memory>

namespace {

// Fusion draws every part from the palette, so the palette alone decides every colour;
// other styles may take colours from the desktop's theme.
const QString kStyle = QStringLiteral("Fusion");

void loadQtTranslations()
{
    // The program speaks Russian whatever the user's locale, so Qt's own texts (the
    // context menus of the text fields) do too. Without the translations they stay English.
    auto *translator = new QTranslator(qApp);
    if (translator->load(QStringLiteral("qtbase_ru"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

} // namespace

void Desktop::prepare()
{
    QApplication::setApplicationName(QStringLiteral("torival"));
    QApplication::setApplicationVersion(QStringLiteral(TORIVAL_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(TORIVAL_APP_ID));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/torival/icon.png")));
    TApplication::SetTitle(QStringLiteral("Справочник по картам Ториваль"));

    QApplication::setStyle(QStyleFactory::create(kStyle));
    QApplication::setPalette(lightPalette());
    loadQtTranslations();
}

QPalette Desktop::lightPalette()
{
    const std::unique_ptr<QStyle> style(QStyleFactory::create(kStyle));
    const QPalette standard = style->standardPalette();
    // Every colour is set one by one: a colour left unset would be filled in from the
    // desktop's theme, dark or not.
    QPalette palette;
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            if (role == QPalette::NoRole) {
                continue;
            }
            const auto g = QPalette::ColorGroup(group);
            const auto r = QPalette::ColorRole(role);
            palette.setBrush(g, r, standard.brush(g, r));
        }
    }
    return palette;
}
