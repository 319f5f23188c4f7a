// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// The pixmap cache's use, for the error box's test.
#define Q_TEST_QPIXMAPCACHE

// How the program sits on a desktop: its colours keep their contrast under a dark theme (one
// the test sets, or the desktop's own when TORIVAL_DARK_DESKTOP says the run has one), Qt's
// own texts read in Russian, and the meaning texts and the About note can be copied.
#include "support/Contrast.h"
#include "support/FormFixture.h"
#include "support/UserInput.h"

#include "app/Desktop.h"
#include "app/ErrorDisplay.h"
#include "toolkit/TApplication.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TMemo.h"
#include "toolkit/TPageControl.h"
#include "toolkit/TStaticText.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPixmapCache>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <functional>
#include <map>

namespace {

struct Drawn {
    double backgroundLuminance;
    double textContrast;
};

// The colour that fills most of the picture is its background; the pixel that stands out
// most from it is taken as the text's.
Drawn drawn(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    QRgb background = 0;
    int most = 0;
    for (const auto &[colour, count] : counts) {
        if (count > most) {
            background = colour;
            most = count;
        }
    }
    double best = 1.0;
    for (const auto &entry : counts) {
        best = std::max(best, Contrast::ratio(entry.first, background));
    }
    return {Contrast::luminance(background), best};
}

Drawn drawn(QWidget *widget)
{
    return drawn(widget->grab().toImage());
}

Drawn drawn(QWidget *widget, const QRect &part)
{
    return drawn(widget->grab(part).toImage());
}

QString described(const Drawn &measured)
{
    return QStringLiteral("background luminance %1, text contrast %2")
        .arg(measured.backgroundLuminance)
        .arg(measured.textContrast);
}

// The design's light face: window grey, white fields.
constexpr double kLightFace = 0.75;

// A dark desktop theme, as the system would hand it to the program.
QPalette darkPalette()
{
    QPalette dark(QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::ButtonText, Qt::white);
    return dark;
}

// The menu's items as they read, without accelerator marks and shortcuts.
QStringList actionTexts(QMenu *menu, bool deleteIt = true)
{
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        texts << action->text().remove(u'&').section(u'\t', 0, 0);
    }
    if (deleteIt) {
        delete menu;
    }
    return texts;
}

// Drags the mouse over the whole text, as a user selects it.
void dragAcross(QWidget *widget)
{
    QTest::mousePress(widget, Qt::LeftButton, {}, QPoint(1, 2));
    QMouseEvent move(QEvent::MouseMove, QPointF(widget->width() - 2, widget->height() - 2),
                     widget->mapToGlobal(QPointF(widget->width() - 2, widget->height() - 2)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
    QTest::mouseRelease(widget, Qt::LeftButton, {},
                        QPoint(widget->width() - 2, widget->height() - 2));
}

} // namespace

class DesktopTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void textsKeepTheirContrastUnderADarkTheme_data();
    void textsKeepTheirContrastUnderADarkTheme();
    void openListsAndMenusKeepTheirContrast_data();
    void openListsAndMenusKeepTheirContrast();
    void everyClassOfControlReadsOnALightFace_data();
    void everyClassOfControlReadsOnALightFace();
    void errorBoxKeepsItsFaceAndItsButton();
    void errorBoxesLeaveNoDrawingsBehind();
    void shortMessageKeepsTheTitleWhole();
    void errorWhileTheBoxIsOpen();
    void errorBoxShowsItsTextAsItIs_data();
    void errorBoxShowsItsTextAsItIs();
    void errorBoxShowsAndCopiesTheWholeMessage_data();
    void errorBoxShowsAndCopiesTheWholeMessage();
    void contextMenusInRussian();
    void textsCanBeSelectedAndCopied_data();
    void textsCanBeSelectedAndCopied();
};

void DesktopTest::initTestCase()
{
    if (qEnvironmentVariableIsSet("TORIVAL_DARK_DESKTOP")) {
        // The run is meant to sit on a dark desktop theme: unless the platform really hands
        // the program a dark face, the checks below would prove nothing.
        const QPalette desktop = QApplication::palette();
        const double window = Contrast::luminance(desktop.color(QPalette::Window).rgb());
        const double text = Contrast::luminance(desktop.color(QPalette::WindowText).rgb());
        QVERIFY2(window < 0.1 && text > 0.5,
                 qPrintable(QStringLiteral("the desktop's window %1, its text %2: is Qt's GTK "
                                           "platform theme (qt6-gtk-platformtheme) installed?")
                                .arg(desktop.color(QPalette::Window).name(),
                                     desktop.color(QPalette::WindowText).name())));
    } else {
        QApplication::setPalette(darkPalette());
    }
    Desktop::prepare();
}

void DesktopTest::textsKeepTheirContrastUnderADarkTheme_data()
{
    QTest::addColumn<PageId>("page");
    QTest::addColumn<QString>("control");
    QTest::addColumn<double>("least");
    // The red captions are the window's largest texts; the design gives them 3.5:1.
    QTest::newRow("introduction caption") << PageId::Introduction << "Label4" << 4.5;
    QTest::newRow("introduction text") << PageId::Introduction << "InfootorivalMemo" << 4.5;
    QTest::newRow("card page caption") << PageId::Cards << "Label1" << 3.0;
    QTest::newRow("card list") << PageId::Cards << "cards" << 4.5;
    QTest::newRow("pair caption") << PageId::Pairs << "Label2" << 3.0;
    QTest::newRow("pair list") << PageId::Pairs << "Sel1" << 4.5;
    QTest::newRow("triad caption") << PageId::Triads << "Label3" << 3.0;
    QTest::newRow("about note") << PageId::About << "StaticText3" << 4.5;
    QTest::newRow("version and licences") << PageId::About << "licenceLine" << 4.5;
    QTest::newRow("page tabs") << PageId::Spread << "PageControl1" << 4.5;
}

void DesktopTest::textsKeepTheirContrastUnderADarkTheme()
{
    QFETCH(PageId, page);
    QFETCH(QString, control);
    QFETCH(double, least);
    FormFixture fixture(page);
    QWidget *widget = fixture.form.findChild<QWidget *>(control);
    QVERIFY(widget);
    const Drawn measured = drawn(widget);
    QVERIFY2(measured.backgroundLuminance >= kLightFace,
             qPrintable(QString::number(measured.backgroundLuminance)));
    QVERIFY2(measured.textContrast >= least, qPrintable(QString::number(measured.textContrast)));
}

void DesktopTest::openListsAndMenusKeepTheirContrast_data()
{
    QTest::addColumn<PageId>("page");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("list");
    QTest::newRow("card list") << PageId::Cards << "cards" << true;
    QTest::newRow("first pair list") << PageId::Pairs << "Sel1" << true;
    QTest::newRow("triad list") << PageId::Triads << "triadasComboBox" << true;
    QTest::newRow("introduction menu") << PageId::Introduction << "InfootorivalMemo" << false;
    QTest::newRow("card field menu") << PageId::Cards << "cards" << false;
    QTest::newRow("note menu") << PageId::About << "StaticText3" << false;
}

// What pops up over the window is drawn in the window's face too: the opened list of a combo
// box with its chosen entry, and the right button's menu with the entry under the pointer.
void DesktopTest::openListsAndMenusKeepTheirContrast()
{
    QFETCH(PageId, page);
    QFETCH(QString, control);
    QFETCH(bool, list);
    FormFixture fixture(page);
    QWidget *widget = fixture.form.findChild<QWidget *>(control);
    QVERIFY(widget);

    QWidget *popup = nullptr;
    QRect chosen;
    if (list) {
        auto *box = dynamic_cast<TComboBox *>(widget);
        UserInput::pickInOpenList(box, 2);
        QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
        QAbstractItemView *view = box->view();
        QVERIFY(QTest::qWaitForWindowExposed(view->window()));
        popup = view->viewport();
        chosen = view->visualRect(view->currentIndex());
    } else {
        if (auto *box = dynamic_cast<TComboBox *>(widget)) {
            widget = box->lineEdit();
        } else if (auto *memo = dynamic_cast<TMemo *>(widget)) {
            widget = memo->viewport();
        }
        const QPoint at(widget->width() / 2, widget->height() / 2);
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &click);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QTest::keyClick(menu, Qt::Key_Down);
        QVERIFY(menu->activeAction());
        popup = menu;
        chosen = menu->actionGeometry(menu->activeAction());
    }
    QVERIFY(!chosen.isEmpty());

    const Drawn whole = drawn(popup);
    QVERIFY2(whole.backgroundLuminance >= kLightFace && whole.textContrast >= 4.5,
             qPrintable(described(whole)));
    // The chosen entry stands on the selection's colour.
    const Drawn entry = drawn(popup, chosen);
    QVERIFY2(entry.textContrast >= 4.5, qPrintable(described(entry)));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

void DesktopTest::everyClassOfControlReadsOnALightFace_data()
{
    QTest::addColumn<QString>("className");
    // Classes a platform theme may give palettes of their own, which the application's
    // palette would not replace.
    for (const char *name :
         {"QWidget", "QAbstractButton", "QPushButton", "QComboBox", "QAbstractItemView", "QMenu",
          "QLineEdit", "QTabBar", "QMessageBox", "QMessageBoxLabel", "QLabel", "QTextEdit",
          "QPlainTextEdit", "QTextControl", "QToolTip", "QHeaderView"}) {
        QTest::newRow(name) << QString::fromLatin1(name);
    }
}

void DesktopTest::everyClassOfControlReadsOnALightFace()
{
    QFETCH(QString, className);
    const QPalette palette = QApplication::palette(className.toLatin1().constData());
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> pairs[] = {
        {QPalette::WindowText, QPalette::Window},
        {QPalette::Text, QPalette::Base},
        {QPalette::ButtonText, QPalette::Button},
        {QPalette::HighlightedText, QPalette::Highlight},
        {QPalette::ToolTipText, QPalette::ToolTipBase},
    };
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        for (const auto face : {QPalette::Window, QPalette::Base, QPalette::Button}) {
            QVERIFY2(Contrast::luminance(palette.color(group, face).rgb()) >= kLightFace,
                     qPrintable(palette.color(group, face).name()));
        }
        for (const auto &[text, ground] : pairs) {
            const QColor a = palette.color(group, text);
            const QColor b = palette.color(group, ground);
            QVERIFY2(Contrast::ratio(a.rgb(), b.rgb()) >= 4.5,
                     qPrintable(QStringLiteral("%1 on %2").arg(a.name(), b.name())));
        }
    }
}

void DesktopTest::errorBoxKeepsItsFaceAndItsButton()
{
    Drawn measured{0, 0};
    QStringList buttons;
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            return;
        }
        for (const QAbstractButton *button : box->buttons()) {
            buttons << button->text();
        }
        for (QLabel *label : box->findChildren<QLabel *>()) {
            if (label->text().startsWith(QStringLiteral("Cannot open"))) {
                measured = drawn(label);
            }
        }
        box->buttons().constFirst()->click();
    });
    showErrorBox(
        QStringLiteral("Cannot open file \"/x/cards/info.txt\". No such file or directory."));
    QCOMPARE(buttons, QStringList{QStringLiteral("OK")});
    QVERIFY(measured.backgroundLuminance >= kLightFace);
    QVERIFY(measured.textContrast >= 4.5);
}

namespace {

// Answers the error box that is open when the event loop next turns, after drawing it once.
void answerErrorBox(QObject *context, QStringList *texts = nullptr)
{
    QTimer::singleShot(0, context, [texts] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            return;
        }
        box->grab();
        if (texts) {
            *texts << box->text();
        }
        box->buttons().constFirst()->click();
    });
}

} // namespace

void DesktopTest::errorBoxesLeaveNoDrawingsBehind()
{
    // A box made anew has a palette and icons of its own, and the style keeps its drawings
    // under each of them in Qt's pixmap cache: some kilobytes a box, kept up to the cache's
    // limit of megabytes.
    const QString text = QStringLiteral("Cannot open file \"/x/cards/list.txt\".");
    answerErrorBox(this);
    showErrorBox(text);
    const int usedMiB = QPixmapCache::totalUsed();
    for (int shown = 0; shown < 300; ++shown) {
        answerErrorBox(this);
        showErrorBox(text);
    }
    QCOMPARE(QPixmapCache::totalUsed(), usedMiB);
}

// The window manager draws the title in the width the box asks for, and cuts what does not fit
// along with the room for its icon and buttons.
void DesktopTest::shortMessageKeepsTheTitleWhole()
{
    int width = 0;
    int needed = 0;
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            return;
        }
        const QFontMetrics metrics(box->font());
        width = box->width();
        needed = metrics.horizontalAdvance(box->windowTitle()) + 6 * metrics.height();
        box->buttons().constFirst()->click();
    });
    showErrorBox(QStringLiteral("Unknown GIF version"));
    QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(needed)));
}

void DesktopTest::errorWhileTheBoxIsOpen()
{
    QStringList texts;
    QTimer::singleShot(0, this, [&] {
        answerErrorBox(this, &texts);
        showErrorBox(QStringLiteral("second"));
        answerErrorBox(this, &texts);
    });
    showErrorBox(QStringLiteral("first"));
    answerErrorBox(this, &texts);
    showErrorBox(QStringLiteral("third"));
    QCOMPARE(texts, (QStringList{QStringLiteral("second"), QStringLiteral("first"),
                                 QStringLiteral("third")}));
}

void DesktopTest::errorBoxShowsItsTextAsItIs_data()
{
    QTest::addColumn<QString>("folderName");
    QTest::addColumn<int>("boxes");
    // A "/" in a name nests folders: the path holds the tags whole.
    QTest::newRow("folder named like a heading") << QStringLiteral("<h1>Карты</h1>") << 1;
    QTest::newRow("tags and an entity, in a second box over the first")
        << QStringLiteral("<b>Мои</b> &amp; карты") << 2;
}

void DesktopTest::errorBoxShowsItsTextAsItIs()
{
    QFETCH(QString, folderName);
    QFETCH(int, boxes);
    const DataFolder folder(folderName);
    const QString path = folder.file(QStringLiteral("cards/des/5.txt"));
    TMemo memo(nullptr);
    const auto load = [&] { TApplication::Dispatch([&] { memo.LoadFromFile(path); }); };

    // Reads the message's label in each box that opens, opening the next box from within.
    QStringList texts;
    QList<Qt::TextFormat> formats;
    std::function<void(int)> answer = [&](int left) {
        QTimer::singleShot(0, this, [&, left] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box) {
                return;
            }
            for (const QLabel *label : box->findChildren<QLabel *>()) {
                if (label->text().startsWith(QStringLiteral("Cannot open"))) {
                    texts << label->text();
                    formats << label->textFormat();
                }
            }
            if (left > 1) {
                answer(left - 1);
                load();
            }
            box->buttons().constFirst()->click();
        });
    };
    TApplication::SetErrorDisplay(showErrorBox);
    answer(boxes);
    load();
    TApplication::SetErrorDisplay({});

    const QString text = QStringLiteral("Cannot open file \"%1\". %2.")
                             .arg(path, QString::fromLocal8Bit(std::strerror(ENOENT)));
    QCOMPARE(texts, QStringList(boxes, text));
    QCOMPARE(formats, QList<Qt::TextFormat>(boxes, Qt::PlainText));
}

namespace {

// What the error box showed and what a user got out of it, read while it was open.
struct ErrorBoxSeen {
    bool opened = false;
    QRect available;
    QRect box;
    QRect label;
    QString shown;
    bool wraps = false;
    // The shown text laid out as the label lays it out, in the label's width.
    qreal widestLine = 0;
    qreal textHeight = 0;
    QRectF lastLine;
    int labelNeeds = 0;
    int titleNeeds = 0;
    int oneLine = 0;
    QString heard;
    bool okFocusedFirst = false;
    bool tabReachesText = false;
    QString copiedWithNothingSelected;
    QString copiedFromKeyboard;
    QString copiedPart;
    QString copiedAfterDrag;
    QString dragSelection;
    QStringList menuItems;
    QString copiedFromMenu;
    bool closedByKey = false;
};

QString clipboardText(QClipboard::Mode mode = QClipboard::Clipboard)
{
    return QGuiApplication::clipboard()->text(mode);
}

// Reads the open box as a user meets it: where it lies, whether its text fits, what the
// keyboard, the mouse and the menu copy out of it; then closes it with `closeKey` from the text.
void readErrorBox(ErrorBoxSeen &seen, int closeKey)
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box) {
        return;
    }
    seen.opened = true;
    auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    QAbstractButton *ok = box->buttons().constFirst();
    seen.available = box->screen()->availableGeometry();
    seen.box = box->frameGeometry();
    seen.label = QRect(label->mapTo(box, QPoint(0, 0)), label->size());
    seen.shown = label->text();
    seen.wraps = label->wordWrap();

    QTextDocument document;
    document.setDefaultFont(label->font());
    document.setDocumentMargin(0);
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(seen.wraps ? QTextOption::WordWrap : QTextOption::ManualWrap);
    document.setDefaultTextOption(option);
    document.setPlainText(seen.shown);
    document.setTextWidth(seen.wraps ? label->contentsRect().width() : -1);
    seen.widestLine = document.idealWidth();
    seen.textHeight = document.size().height();
    const QTextLayout *layout = document.lastBlock().layout();
    seen.lastLine =
        layout->lineAt(layout->lineCount() - 1)
            .naturalTextRect()
            .translated(layout->position() + QPointF(0, (label->height() - seen.textHeight) / 2));
    seen.labelNeeds = label->heightForWidth(label->width());
    const QFontMetrics metrics(box->font());
    seen.titleNeeds = metrics.horizontalAdvance(box->windowTitle()) + 6 * metrics.height();
    seen.oneLine = metrics.horizontalAdvance(seen.shown);
    if (QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(label)) {
        seen.heard = accessible->text(QAccessible::Name);
    }

    // The keyboard starts on OK; Ctrl+C there copies the whole message.
    seen.okFocusedFirst = box->focusWidget() == ok;
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(ok, Qt::Key_C, Qt::ControlModifier);
    seen.copiedWithNothingSelected = clipboardText();
    // Tab takes it to the text, where Ctrl+A and Ctrl+C copy it.
    QTest::keyClick(ok, Qt::Key_Tab);
    seen.tabReachesText = box->focusWidget() == label;
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(label, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
    seen.copiedFromKeyboard = clipboardText();
    // A part copies as that part: the last words, or a short message from its second letter.
    const int part = std::min(25, int(seen.shown.size()) - 1);
    label->setSelection(int(seen.shown.size()) - part, part);
    QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
    seen.copiedPart = clipboardText();
    // The mouse drawn across the whole text selects it.
    label->setSelection(0, 0);
    QGuiApplication::clipboard()->clear();
    dragAcross(label);
    if (QGuiApplication::clipboard()->supportsSelection()) {
        seen.dragSelection = clipboardText(QClipboard::Selection);
    }
    QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
    seen.copiedAfterDrag = clipboardText();
    // The right button's menu, opened twice: select the whole text, then copy it.
    label->setSelection(0, 0);
    QGuiApplication::clipboard()->clear();
    for (const int item : {2, 0}) {
        const QPoint at(label->width() / 2, label->height() / 2);
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, label->mapToGlobal(at));
        QApplication::sendEvent(label, &click);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu) {
            break;
        }
        seen.menuItems = actionTexts(menu, false);
        if (menu->actions().size() == 3) {
            menu->actions().at(item)->trigger();
        }
        menu->close();
    }
    seen.copiedFromMenu = clipboardText();

    QTest::keyClick(label, Qt::Key(closeKey));
    seen.closedByKey = !box->isVisible();
    if (box->isVisible()) {
        ok->click();
    }
}

} // namespace

void DesktopTest::errorBoxShowsAndCopiesTheWholeMessage_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("closeKey");
    // One word that no line can break: it wraps where the screen ends.
    QString latinName;
    for (int n = 1; latinName.size() < 150; ++n) {
        latinName += QStringLiteral("Torival%1Cards").arg(n, 3, 10, QChar(u'0'));
    }
    latinName.truncate(150);
    const QString cyrillicName = QStringLiteral("ПапкаРаскладов").repeated(11).left(150);
    QTest::newRow("missing picture in a folder of 150 characters")
        << QStringLiteral("Cannot open file \"/home/reader/%1/cards/img/14.gif\". %2.")
               .arg(latinName, QString::fromLocal8Bit(std::strerror(ENOENT)))
        << int(Qt::Key_Return);
    QTest::newRow("PDF file in a folder of 150 Cyrillic letters")
        << TApplication::ErrorText(
               QStringLiteral("Не удалось сохранить файл «/home/reader/%1/Расклад.pdf»: папка "
                              "открыта только для чтения")
                   .arg(cyrillicName))
        << int(Qt::Key_Escape);
    QTest::newRow("PDF file, the disk full")
        << TApplication::ErrorText(
               QStringLiteral("Не удалось сохранить файл «/home/reader/Документы/Расклады/Расклад "
                              "на девять карт, 12 марта.pdf»: на диске не осталось места"))
        << int(Qt::Key_Return);
    QTest::newRow("short, after the long ones in the same box")
        << TApplication::ErrorText(QStringLiteral("Unknown GIF version")) << int(Qt::Key_Escape);
}

// The whole message is on the screen, however long its path, and a user gets it out exactly as
// it reads: selected with the keyboard or the mouse, copied with Ctrl+C or the menu.
void DesktopTest::errorBoxShowsAndCopiesTheWholeMessage()
{
    QFETCH(QString, message);
    QFETCH(int, closeKey);
    ErrorBoxSeen seen;
    QTimer::singleShot(0, this, [&] { readErrorBox(seen, closeKey); });
    showErrorBox(message);
    QVERIFY(seen.opened);

    const auto where = [](const QRect &r) {
        return QStringLiteral("%1x%2 at %3,%4")
            .arg(r.width())
            .arg(r.height())
            .arg(r.x())
            .arg(r.y());
    };
    QVERIFY2(seen.available.contains(seen.box),
             qPrintable(
                 QStringLiteral("box %1, screen %2").arg(where(seen.box), where(seen.available))));
    QVERIFY2(
        QRect(QPoint(0, 0), seen.box.size()).contains(seen.label),
        qPrintable(
            QStringLiteral("label %1 in a box of %2").arg(where(seen.label), where(seen.box))));
    // Every line within the label's width, all of them within its height, the last words too.
    QVERIFY2(seen.widestLine <= seen.label.width(),
             qPrintable(QStringLiteral("a line of %1 in %2 (wraps: %3)")
                            .arg(seen.widestLine)
                            .arg(seen.label.width())
                            .arg(seen.wraps)));
    QVERIFY2(seen.textHeight <= seen.label.height() && seen.labelNeeds <= seen.label.height(),
             qPrintable(QStringLiteral("text of %1 (the label asks %2) in %3")
                            .arg(seen.textHeight)
                            .arg(seen.labelNeeds)
                            .arg(seen.label.height())));
    QVERIFY2(QRectF(0, 0, seen.label.width(), seen.label.height()).contains(seen.lastLine),
             qPrintable(QStringLiteral("last line at %1,%2 %3x%4")
                            .arg(seen.lastLine.x())
                            .arg(seen.lastLine.y())
                            .arg(seen.lastLine.width())
                            .arg(seen.lastLine.height())));
    // No wider than the message or its title needs: a box used for a long message before
    // becomes small again.
    QVERIFY2(seen.label.width() <= std::max(seen.titleNeeds, seen.oneLine) + 1,
             qPrintable(QStringLiteral("label %1 wide, the title needs %2, the text in one line %3")
                            .arg(seen.label.width())
                            .arg(seen.titleNeeds)
                            .arg(seen.oneLine)));
    QCOMPARE(seen.heard, message);

    QVERIFY(seen.okFocusedFirst);
    QCOMPARE(seen.copiedWithNothingSelected, message);
    QVERIFY(seen.tabReachesText);
    QCOMPARE(seen.copiedFromKeyboard, message);
    QCOMPARE(seen.copiedPart, message.right(std::min(25, int(message.size()) - 1)));
    QCOMPARE(seen.copiedAfterDrag, message);
    if (QGuiApplication::clipboard()->supportsSelection()) {
        QCOMPARE(seen.dragSelection, message);
    }
    QCOMPARE(seen.menuItems, (QStringList{QStringLiteral("Копировать"), QString(),
                                          QStringLiteral("Выделить всё")}));
    QCOMPARE(seen.copiedFromMenu, message);
    QVERIFY2(seen.closedByKey, "the key from the text leaves the box open");
}

void DesktopTest::contextMenusInRussian()
{
    FormFixture fixture(PageId::Cards);
    const QStringList memo = actionTexts(fixture.ui.Memo1->createStandardContextMenu());
    QVERIFY2(memo.contains(QStringLiteral("Копировать")) &&
                 memo.contains(QStringLiteral("Выделить всё")),
             qPrintable(memo.join(u'|')));
    const QStringList field =
        actionTexts(fixture.ui.cards->lineEdit()->createStandardContextMenu());
    QVERIFY2(field.contains(QStringLiteral("Вставить")), qPrintable(field.join(u'|')));
}

void DesktopTest::textsCanBeSelectedAndCopied_data()
{
    QTest::addColumn<PageId>("page");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("pick");
    QTest::addColumn<int>("entry");
    QTest::newRow("pair meaning") << PageId::Pairs << "StaticText1"
                                  << "Sel1" << 3;
    QTest::newRow("triad meaning") << PageId::Triads << "StaticText2"
                                   << "triadasComboBox" << 0;
    QTest::newRow("about note") << PageId::About << "StaticText3" << QString() << -1;
    QTest::newRow("version and licences") << PageId::About << "licenceLine" << QString() << -1;
}

void DesktopTest::textsCanBeSelectedAndCopied()
{
    QFETCH(PageId, page);
    QFETCH(QString, control);
    QFETCH(QString, pick);
    QFETCH(int, entry);
    FormFixture fixture(page);
    if (!pick.isEmpty()) {
        UserInput::pickInOpenList(fixture.form.findChild<TComboBox *>(pick), entry);
        if (pick == QStringLiteral("Sel1")) {
            UserInput::pickInOpenList(fixture.ui.Sel2, 17);
        }
    }
    auto *text = fixture.form.findChild<TStaticText *>(control);
    QVERIFY(text && !text->Text().trimmed().isEmpty());
    // A tab stop like the memos, reached with Tab and with a click.
    QCOMPARE(text->focusPolicy(), Qt::StrongFocus);

    dragAcross(text);
    QVERIFY(text->hasSelectedText());
    const QString selected = text->selectedText();
    QVERIFY2(selected.size() > text->Text().size() / 2, qPrintable(selected));
    QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), selected);

    // The right button's menu, as beside the memos: select the whole text, copy it.
    QMenu *menu = text->CreateContextMenu();
    const QStringList items = actionTexts(menu, false);
    QCOMPARE(items, (QStringList{QStringLiteral("Копировать"), QString(),
                                 QStringLiteral("Выделить всё")}));
    menu->actions().at(2)->trigger();
    QCOMPARE(text->selectedText(), text->Text());
    menu->actions().at(0)->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), text->Text());
    delete menu;
    // The shortcuts the menu shows work from the keyboard too.
    text->setSelection(0, 0);
    QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(text->selectedText(), text->Text());
}

QTEST_MAIN(DesktopTest)
#include "tst_desktop.moc"
