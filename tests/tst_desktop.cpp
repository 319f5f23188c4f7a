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
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPixmapCache>
#include <QPushButton>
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
