// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// The pixmap cache's use, for the error box's test.
#define Q_TEST_QPIXMAPCACHE

// How the program sits on a desktop: its colours keep their contrast under a dark theme, Qt's
// own texts read in Russian, and the meaning texts and the About note can be copied.
#include "support/FormFixture.h"
#include "support/UserInput.h"

#include "app/Desktop.h"
#include "app/ErrorDisplay.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TMemo.h"
#include "toolkit/TPageControl.h"
#include "toolkit/TStaticText.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPixmapCache>
#include <QPushButton>
#include <QtTest>

#include <map>

namespace {

double luminance(QRgb rgb)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Drawn {
    double backgroundLuminance;
    double textContrast;
};

// The colour that fills most of the control is its background; the pixel that stands out
// most from it is taken as the text's.
Drawn drawn(QWidget *widget)
{
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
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
        best = std::max(best, contrast(entry.first, background));
    }
    return {luminance(background), best};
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
    void errorBoxKeepsItsFaceAndItsButton();
    void errorBoxesLeaveNoDrawingsBehind();
    void errorWhileTheBoxIsOpen();
    void contextMenusInRussian();
    void textsCanBeSelectedAndCopied_data();
    void textsCanBeSelectedAndCopied();
};

void DesktopTest::initTestCase()
{
    QApplication::setPalette(darkPalette());
    Desktop::prepare();
}

void DesktopTest::textsKeepTheirContrastUnderADarkTheme_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("control");
    QTest::addColumn<double>("least");
    // The red captions are the window's largest texts; the design gives them 3.5:1.
    QTest::newRow("introduction caption") << 0 << "Label4" << 4.5;
    QTest::newRow("introduction text") << 0 << "InfootorivalMemo" << 4.5;
    QTest::newRow("card page caption") << 1 << "Label1" << 3.0;
    QTest::newRow("card list") << 1 << "cards" << 4.5;
    QTest::newRow("pair caption") << 2 << "Label2" << 3.0;
    QTest::newRow("pair list") << 2 << "Sel1" << 4.5;
    QTest::newRow("triad caption") << 3 << "Label3" << 3.0;
    QTest::newRow("about note") << 4 << "StaticText3" << 4.5;
    QTest::newRow("page tabs") << 4 << "PageControl1" << 4.5;
}

void DesktopTest::textsKeepTheirContrastUnderADarkTheme()
{
    QFETCH(int, page);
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

void DesktopTest::contextMenusInRussian()
{
    FormFixture fixture(1);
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
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("pick");
    QTest::addColumn<int>("entry");
    QTest::newRow("pair meaning") << 2 << "StaticText1"
                                  << "Sel1" << 3;
    QTest::newRow("triad meaning") << 3 << "StaticText2"
                                   << "triadasComboBox" << 0;
    QTest::newRow("about note") << 4 << "StaticText3" << QString() << -1;
}

void DesktopTest::textsCanBeSelectedAndCopied()
{
    QFETCH(int, page);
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
