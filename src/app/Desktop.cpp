// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "app/Desktop.h"

#include "toolkit/TApplication.h"
#include "toolkit/ZoomStyle.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QLibraryInfo>
#include <QPixmap>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

#include <iterator>

namespace {

// Fusion draws every part from the palette, so the palette alone decides every colour;
// other styles may take colours from the desktop's theme.
const QString kStyle = QStringLiteral("Fusion");

// The window's light face, one colour a role for each state of a window: grey window and
// buttons, white fields, black text. A disabled control greys its text out. The selection is a
// deep blue, so that white text on it (a chosen list entry, a menu entry under the pointer,
// selected words) reads as well as black text on white does.
struct RoleColours {
    QPalette::ColorRole role;
    QRgb active;
    QRgb inactive;
    QRgb disabled;
};

constexpr RoleColours kDesign[] = {
    {QPalette::WindowText, 0xff000000, 0xff000000, 0xffbebebe},
    {QPalette::Button, 0xffefefef, 0xffefefef, 0xffefefef},
    {QPalette::Light, 0xffffffff, 0xffffffff, 0xffffffff},
    {QPalette::Midlight, 0xffcacaca, 0xffcacaca, 0xffcacaca},
    {QPalette::Dark, 0xff9f9f9f, 0xff9f9f9f, 0xffbebebe},
    {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8, 0xffb8b8b8},
    {QPalette::Text, 0xff000000, 0xff000000, 0xffbebebe},
    {QPalette::BrightText, 0xffffffff, 0xffffffff, 0xffffffff},
    {QPalette::ButtonText, 0xff000000, 0xff000000, 0xffbebebe},
    {QPalette::Base, 0xffffffff, 0xffffffff, 0xffefefef},
    {QPalette::Window, 0xffefefef, 0xffefefef, 0xffefefef},
    {QPalette::Shadow, 0xff767676, 0xff767676, 0xffb1b1b1},
    {QPalette::Highlight, 0xff22628b, 0xff22628b, 0xff919191},
    {QPalette::HighlightedText, 0xffffffff, 0xffffffff, 0xffffffff},
    {QPalette::Link, 0xff0000ff, 0xff0000ff, 0xff0000ff},
    {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff, 0xffff00ff},
    {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7, 0xfff7f7f7},
    {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc, 0xffffffdc},
    {QPalette::ToolTipText, 0xff000000, 0xff000000, 0xff000000},
    {QPalette::PlaceholderText, 0x80000000, 0x80000000, 0x80000000},
};

// Every role but NoRole, each once: a role left out would be filled in from the desktop's theme.
constexpr bool coversEveryRole()
{
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        int found = 0;
        for (const RoleColours &colours : kDesign) {
            found += colours.role == role ? 1 : 0;
        }
        if (found != (role == QPalette::NoRole ? 0 : 1)) {
            return false;
        }
    }
    return std::size(kDesign) == QPalette::NColorRoles - 1;
}
static_assert(coversEveryRole());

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

void Desktop::prepare(bool styleGiven)
{
    QApplication::setApplicationName(QStringLiteral("torival"));
    QApplication::setApplicationVersion(QStringLiteral(TORIVAL_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(TORIVAL_APP_ID));
    // Read as the PNG it is: a reader left to find the format out asks every image plugin.
    QImageReader icon(QStringLiteral(":/torival/icon.png"), "png");
    icon.setAutoDetectImageFormat(false);
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon.read())));
    TApplication::SetTitle(QStringLiteral("Справочник по картам Ториваль"));

    // A desktop's theme does not choose the window's style, but the user may, as in any Qt
    // program; the light face stays either way, and either style grows with the zoom.
    QStyle *base = QStyleFactory::create(styleGiven ? QApplication::style()->name() : kStyle);
    QApplication::setStyle(new ZoomStyle(base ? base : QStyleFactory::create(kStyle)));
    QApplication::setPalette(lightPalette());
    loadQtTranslations();
}

QPalette Desktop::lightPalette()
{
    // Built from the design's colours alone: under a dark desktop theme even the style's own
    // standard palette comes back dark.
    QPalette palette;
    for (const RoleColours &colours : kDesign) {
        palette.setColor(QPalette::Active, colours.role, QColor::fromRgba(colours.active));
        palette.setColor(QPalette::Inactive, colours.role, QColor::fromRgba(colours.inactive));
        palette.setColor(QPalette::Disabled, colours.role, QColor::fromRgba(colours.disabled));
    }
    return palette;
}
