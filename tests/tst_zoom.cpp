// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// The window at another zoom: every control's bounds and font scale together (on a page that
// lays itself out, its fonts and the room between its controls), the keys and the wheel step
// through the zoom, the window's size follows, and what the user picked, selected and scrolled
// to stays. Runs on an offscreen screen large enough for 200 %.
#include "support/FormFixture.h"
#include "support/GifWriter.h"
#include "support/UserInput.h"

#include "app/Desktop.h"
#include "toolkit/TButton.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TEdit.h"
#include "toolkit/TImage.h"
#include "toolkit/TLabel.h"
#include "toolkit/TListBox.h"
#include "toolkit/TMemo.h"
#include "toolkit/TPageControl.h"
#include "toolkit/TStaticText.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest>

#include <cmath>

namespace {

int scaled(double factor, int pixels)
{
    return int(std::lround(pixels * factor));
}

// The design's bounds at a zoom: each edge scaled, so that controls that meet still meet.
QRect scaled(double factor, const QRect &r)
{
    const int left = scaled(factor, r.left());
    const int top = scaled(factor, r.top());
    return {left, top, scaled(factor, r.left() + r.width()) - left,
            scaled(factor, r.top() + r.height()) - top};
}

struct Designed {
    const char *name;
    QRect bounds;
    int fontPixels;
};

// Controls of every page, with their bounds and font at 100 %.
const Designed kDesign[] = {
    {"PageControl1", {0, 0, 790, 525}, 11},
    {"TabSheet2", {4, 53, 782, 468}, 11},
    {"Image1", {29, 7, 161, 218}, 11},
    {"Label4", {0, 232, 219, 48}, 13},
    {"InfootorivalMemo", {232, 15, 543, 450}, 15},
    {"karta", {8, 32, 329, 430}, 11},
    {"Label1", {8, 7, 150, 24}, 20},
    {"cards", {360, 15, 415, 21}, 11},
    {"Memo1", {361, 40, 415, 425}, 11},
    {"Sel2", {530, 15, 170, 21}, 11},
    {"sel1Image", {30, 50, 170, 250}, 11},
    {"Label2", {264, 15, 187, 24}, 20},
    {"StaticText1", {216, 48, 297, 201}, 15},
    {"triadasComboBox", {8, 5, 769, 21}, 11},
    {"tr4Image", {550, 50, 170, 250}, 11},
    {"StaticText2", {208, 312, 505, 153}, 16},
    {"Image2", {0, 0, 297, 468}, 11},
    {"Panel1", {304, 0, 478, 468}, 11},
    {"StaticText3", {8, 8, 462, 281}, 16},
};

// A description long enough to scroll, its lines each told apart.
QString longDescription()
{
    QString text;
    for (int i = 1; i <= 60; ++i) {
        text += QStringLiteral("Строка %1: карта лежит на столе, и её значение раскрывается "
                               "постепенно, слово за словом.\r\n")
                    .arg(i);
    }
    return text;
}

// A picture with detail in it, so that a blurred copy would differ from a sharp one.
QByteArray checkered(int width, int height)
{
    GifWriter::Picture picture{width, height, {Qt::black, Qt::white, Qt::red}, {}};
    GifWriter::Frame frame{QRect(0, 0, width, height), {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            frame.pixels.append(quint8((x / 3 + y / 4) % 3));
        }
    }
    picture.frames.append(frame);
    return GifWriter::write(picture);
}

// The room between the Search page's controls, and between them and the page's edges: left of
// the caption, between it and the field, the field and the count, right of the count; above
// the row, below it, left and right of the list, below it, and below the line under it.
QList<int> searchPageRoom(const Controls &ui)
{
    const QRect page = ui.TabSheet7->rect();
    const QRect caption = ui.Label7->geometry();
    const QRect field = ui.searchEdit->geometry();
    const QRect count = ui.foundLabel->geometry();
    const QRect list = ui.resultsList->geometry();
    const QRect line = ui.unreadLabel->geometry();
    const QRect row = caption.united(field).united(count);
    return {caption.left(),
            field.left() - caption.right() - 1,
            count.left() - field.right() - 1,
            page.right() - count.right(),
            row.top(),
            list.top() - row.bottom() - 1,
            list.left(),
            page.right() - list.right(),
            line.top() - list.bottom() - 1,
            page.bottom() - line.bottom()};
}

} // namespace

class ZoomTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void boundsAndFontsScale_data();
    void boundsAndFontsScale();
    void laidOutPageScales_data();
    void laidOutPageScales();
    void spreadPageScales_data();
    void spreadPageScales();
    void tableauPageScales_data();
    void tableauPageScales();
    void keysStepThroughTheZoom_data();
    void keysStepThroughTheZoom();
    void wheelWithCtrlZoomsTheWindowNotTheText();
    void windowSizeFollowsTheZoom();
    void fittingZoom_data();
    void fittingZoom();
    void picksSelectionsAndScrollingSurvive();
    void searchResultsGrowWithTheZoom();
    void pictureRedrawnSharpAtTheNewSize();
    void pictureAtItsSizeDrawnAsItIsAndAgainAfterItsPageWasBehind();
    void pageMadeAtAZoomIsLaidAsZoomed_data();
    void pageMadeAtAZoomIsLaidAsZoomed();
};

void ZoomTest::initTestCase()
{
    // The program's own style and face, as it starts.
    Desktop::prepare(false);
}

void ZoomTest::boundsAndFontsScale_data()
{
    QTest::addColumn<double>("factor");
    QTest::newRow("80 %") << 0.8;
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("150 %") << 1.5;
    QTest::newRow("200 %") << 2.0;
}

void ZoomTest::boundsAndFontsScale()
{
    QFETCH(double, factor);
    FormFixture fixture(PageId::Cards);
    UserInput::pickInOpenList(fixture.ui.cards, 12);
    fixture.form.SetZoom(factor);
    QCOMPARE(fixture.form.ZoomFactor(), factor);
    QCOMPARE(fixture.form.size(), QSize(scaled(factor, 800), scaled(factor, 535)));
    QCOMPARE(fixture.ui.PageControl1->mapTo(&fixture.form, QPoint()),
             QPoint(scaled(factor, 5), scaled(factor, 5)));
    for (const Designed &control : kDesign) {
        auto *widget = fixture.form.findChild<QWidget *>(QString::fromLatin1(control.name));
        QVERIFY2(widget, control.name);
        QRect expected = scaled(factor, control.bounds);
        // A caption grows to show all its lines, and one that sizes itself follows its text.
        if (dynamic_cast<TLabel *>(widget)) {
            expected.setSize(widget->size());
            QVERIFY(widget->height() >= scaled(factor, control.bounds.height()));
        }
        QVERIFY2(widget->geometry() == expected,
                 qPrintable(QStringLiteral("%1: %2,%3 %4x%5")
                                .arg(QString::fromLatin1(control.name))
                                .arg(widget->x())
                                .arg(widget->y())
                                .arg(widget->width())
                                .arg(widget->height())));
        QCOMPARE(widget->font().pixelSize(), scaled(factor, control.fontPixels));
    }
    // A caption that sizes itself to its text does so at the new font.
    const TLabel *name = fixture.ui.cardname;
    QCOMPARE(name->Caption(), QStringLiteral("Совы (Птицы)"));
    QCOMPARE(name->width(), name->fontMetrics().horizontalAdvance(name->Caption()));
    QCOMPARE(name->font().pixelSize(), scaled(factor, 19));
    // So do the scroll bars, which the style would keep at their width.
    QCOMPARE(fixture.ui.Memo1->verticalScrollBar()->width(), scaled(factor, 14));
    // The focus frame thickens with the zoom.
    fixture.ui.Memo1->setFocus();
    const auto *frame = fixture.form.findChild<QWidget *>(QStringLiteral("FocusFrame"));
    QVERIFY(frame && frame->isVisible());
    const int thickness = scaled(factor, 2);
    QCOMPARE(frame->geometry(),
             fixture.ui.Memo1->geometry().adjusted(-thickness, -thickness, thickness, thickness));
    // The tab row and its buttons grow with the font.
    const QRect tab = fixture.ui.PageControl1->TabRect(6);
    QCOMPARE(tab.height(), scaled(factor, 23));
    QVERIFY(tab.right() < fixture.ui.PageControl1->width());
}

void ZoomTest::laidOutPageScales_data()
{
    boundsAndFontsScale_data();
}

// The Search page lays itself out rather than being placed: at every zoom its fonts, its
// margins and the room between its controls scale together, and no control is cut short or
// laid over another.
void ZoomTest::laidOutPageScales()
{
    QFETCH(double, factor);
    FormFixture fixture(PageId::Introduction);
    // A file that cannot be read brings the line under the list.
    fixture.folder.remove(QStringLiteral("cards/des/5.txt"));
    UserInput::press(Qt::CTRL | Qt::Key_F, &fixture.form);
    UserInput::type(fixture.ui.searchEdit, QStringLiteral("собака"));
    const Controls &ui = fixture.ui;
    // The count's new caption is laid out at the event loop's next turn, as the user sees it.
    QApplication::processEvents();
    const QList<int> designRoom = searchPageRoom(ui);
    // The list takes the page's width, less the margins, at 100 % as at any other zoom.
    QCOMPARE(ui.resultsList->width(), ui.TabSheet7->width() - designRoom.at(6) - designRoom.at(7));

    fixture.form.SetZoom(factor);
    const struct {
        QWidget *control;
        int fontPixels;
    } controls[] = {{ui.Label7, 16},
                    {ui.searchEdit, 11},
                    {ui.foundLabel, 14},
                    {ui.resultsList, 13},
                    {ui.unreadLabel, 14}};
    const QRect page = ui.TabSheet7->rect();
    for (const auto &[control, fontPixels] : controls) {
        const QString name = control->objectName();
        QCOMPARE(control->font().pixelSize(), scaled(factor, fontPixels));
        QVERIFY2(control->isVisible(), qPrintable(name));
        const QRect bounds = control->geometry();
        const QSize hint = control->sizeHint();
        QVERIFY2(page.contains(bounds) && bounds.width() >= hint.width() &&
                     bounds.height() >= hint.height(),
                 qPrintable(QStringLiteral("%1: %2,%3 %4x%5 for at least %6x%7 in %8x%9")
                                .arg(name)
                                .arg(bounds.x())
                                .arg(bounds.y())
                                .arg(bounds.width())
                                .arg(bounds.height())
                                .arg(hint.width())
                                .arg(hint.height())
                                .arg(page.width())
                                .arg(page.height())));
        for (const auto &other : controls) {
            QVERIFY2(other.control == control || !bounds.intersects(other.control->geometry()),
                     qPrintable(name + QStringLiteral(" and ") + other.control->objectName()));
        }
    }
    const QList<int> room = searchPageRoom(ui);
    for (int i = 0; i < room.size(); ++i) {
        QVERIFY2(std::abs(room.at(i) - designRoom.at(i) * factor) <= 1.5,
                 qPrintable(QStringLiteral("room %1: %2 at 100 %, %3 here")
                                .arg(i)
                                .arg(designRoom.at(i))
                                .arg(room.at(i))));
    }
    QCOMPARE(ui.resultsList->width(), page.width() - room.at(6) - room.at(7));
}

void ZoomTest::spreadPageScales_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<double>("factor");
    for (const char *layout : {"Линия из 5 карт", "Линия из 9 карт", "Квадрат 3×3"}) {
        for (const double factor : {0.8, 1.0, 1.5, 2.0}) {
            QTest::addRow("%s at %d %%", layout, int(std::lround(factor * 100)))
                << QString::fromUtf8(layout) << factor;
        }
    }
}

// The Spread page lays itself out too: at every zoom each control stands where the design has
// it, times the factor, give or take the rounding of the lengths before it; the pictures are
// exactly the design's size times the factor; every caption has the width it needs, and no
// control is laid over another or out of the page.
void ZoomTest::spreadPageScales()
{
    QFETCH(QString, layout);
    QFETCH(double, factor);
    FormFixture fixture(PageId::Spread);
    const Controls &ui = fixture.ui;
    UserInput::pickInOpenList(ui.layoutComboBox, ui.layoutComboBox->Items().indexOf(layout));
    QTest::mouseClick(ui.dealButton, Qt::LeftButton);
    auto *question = fixture.form.findChild<TEdit *>(QStringLiteral("questionEdit"));
    UserInput::type(question, QStringLiteral("Что ждёт меня в новом году?"));
    QApplication::processEvents();
    const Layout &shown = ui.TabSheet6->Shown().layout();
    const bool line = shown.rows() == 1;
    // The design at 100 %: the rows of controls as the window always had them, the places of
    // a line in the middle above the reading, those of the square at the left beside it, and
    // the buttons that keep the reading at the page's bottom right.
    QCOMPARE(ui.layoutComboBox->geometry(), QRect(84, 5, 166, 21));
    QCOMPARE(ui.dealButton->geometry(), QRect(258, 4, 100, 23));
    QCOMPARE(ui.stateLabel->geometry().topLeft(), QPoint(474, 34));
    QCOMPARE(ui.PlaceImage(1)->geometry(),
             line ? QRect((782 - shown.columns() * 86) / 2 + 3, 64, 80, 104)
                  : QRect(15, 64, 72, 94));
    QCOMPARE(ui.Memo2->geometry(), line ? QRect(8, 208, 402, 256) : QRect(276, 64, 500, 236));
    auto *journal = fixture.form.findChild<TButton *>(QStringLiteral("journalButton"));
    QCOMPARE(journal->geometry(), QRect(676, 441, 100, 23));

    QStringList names = {"Label5",        "layoutComboBox", "dealButton", "clearButton",
                         "questionLabel", "questionEdit",   "Label6",     "spreadCards",
                         "addButton",     "removeButton",   "stateLabel", "Memo2",
                         "notesLabel",    "notesMemo",      "copyButton", "pdfButton",
                         "journalButton"};
    for (int n = 1; n <= shown.places(); ++n) {
        names << QStringLiteral("place%1Image").arg(n) << QStringLiteral("place%1Label").arg(n);
    }
    struct Control {
        QWidget *widget;
        QRect design;
        int fontPixels;
    };
    QList<Control> controls;
    for (const QString &name : std::as_const(names)) {
        auto *widget = ui.TabSheet6->findChild<QWidget *>(name);
        QVERIFY2(widget, qPrintable(name));
        controls.append({widget, widget->geometry(), widget->font().pixelSize()});
    }

    fixture.form.SetZoom(factor);
    const QRect page = ui.TabSheet6->rect();
    for (const Control &control : std::as_const(controls)) {
        QWidget *widget = control.widget;
        const QString name = widget->objectName();
        const QRect bounds = widget->geometry();
        const QRect expected = scaled(factor, control.design);
        const QString where = QStringLiteral("%1: %2,%3 %4x%5 for %6,%7 %8x%9")
                                  .arg(name)
                                  .arg(bounds.x())
                                  .arg(bounds.y())
                                  .arg(bounds.width())
                                  .arg(bounds.height())
                                  .arg(expected.x())
                                  .arg(expected.y())
                                  .arg(expected.width())
                                  .arg(expected.height());
        QVERIFY2(widget->isVisible(), qPrintable(name));
        QCOMPARE(widget->font().pixelSize(), scaled(factor, control.fontPixels));
        // A caption is as high as its font's line, rounded apart from the lengths of the design.
        QVERIFY2(std::abs(bounds.left() - expected.left()) <= 3 &&
                     std::abs(bounds.top() - expected.top()) <= 3 &&
                     std::abs(bounds.right() - expected.right()) <= 3 &&
                     std::abs(bounds.bottom() - expected.bottom()) <= 3,
                 qPrintable(where));
        if (dynamic_cast<TImage *>(widget)) {
            QCOMPARE(bounds.size(), QSize(scaled(factor, control.design.width()),
                                          scaled(factor, control.design.height())));
        }
        // A caption's whole text, a button's and a field's, fits across.
        if (widget != ui.stateLabel) {
            QVERIFY2(bounds.width() >= widget->sizeHint().width(), qPrintable(where));
        }
        QVERIFY2(page.contains(bounds), qPrintable(where));
        for (const Control &other : std::as_const(controls)) {
            QVERIFY2(other.widget == widget || !bounds.intersects(other.widget->geometry()),
                     qPrintable(name + QStringLiteral(" and ") + other.widget->objectName()));
        }
    }
    QCOMPARE(ui.TabSheet6->Shown().cards().size(), shown.places());
}

void ZoomTest::tableauPageScales_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<double>("factor");
    for (const char *layout : {"4 ряда по 9", "8 × 4 и 4"}) {
        for (const double factor : {0.8, 1.0, 1.5, 2.0}) {
            QTest::addRow("%s at %d %%", layout, int(std::lround(factor * 100)))
                << QString::fromUtf8(layout) << factor;
        }
    }
}

// The big tableau's page lays itself out as the spread's does: at every zoom each control where
// the design has it, times the factor; the pictures of the table exactly the design's size times
// the factor; every caption, button and field as wide as it needs, and nothing laid over another
// or out of the page.
void ZoomTest::tableauPageScales()
{
    QFETCH(QString, layout);
    QFETCH(double, factor);
    FormFixture fixture(PageId::Tableau);
    QWidget *page = fixture.form.findChild<QWidget *>(QStringLiteral("TabSheet9"));
    auto *layouts = page->findChild<TComboBox *>(QStringLiteral("tableauLayout"));
    UserInput::pickInOpenList(layouts, layouts->Items().indexOf(layout));
    QTest::mouseClick(page->findChild<TButton *>(QStringLiteral("tableauDealButton")),
                      Qt::LeftButton);
    QTest::mouseClick(page->findChild<TImage *>(QStringLiteral("tableauPlace14Image")),
                      Qt::LeftButton);
    UserInput::type(page->findChild<TEdit *>(QStringLiteral("tableauQuestionEdit")),
                    QStringLiteral("Что ждёт меня в новом году?"));
    QApplication::processEvents();
    // The design at 100 %: the two rows of controls, the table at the left with the legend and
    // the marks under it, the reading and the notes at the right, the buttons at the bottom right.
    const auto at = [page](const char *name) {
        return page->findChild<QWidget *>(QString::fromLatin1(name))->geometry();
    };
    QCOMPARE(at("tableauPlace1Image"), QRect(8, 64, 40, 52));
    QCOMPARE(at("tableauPlace2Image").left(), 52);
    QCOMPARE(at("tableauJournalButton"), QRect(676, 441, 100, 23));
    QVERIFY(at("tableauReading").left() > at("tableauPlace9Image").right());

    QStringList names = {
        "tableauLayoutLabel", "tableauLayout",      "querentLabel",         "querentComboBox",
        "tableauDealButton",  "tableauClearButton", "tableauQuestionLabel", "tableauQuestionEdit",
        "tableauCardLabel",   "tableauCards",       "tableauAddButton",     "tableauRemoveButton",
        "tableauStateLabel",  "tableauMarks",       "tableauReading",       "tableauNotesLabel",
        "tableauNotes",       "tableauCopyButton",  "tableauPdfButton",     "tableauJournalButton"};
    for (int n = 1; n <= 36; ++n) {
        names << QStringLiteral("tableauPlace%1Image").arg(n);
    }
    for (const char *mark :
         {"Picked", "Around", "Row", "Column", "Diagonals", "Knights", "Mirrors"}) {
        names << QStringLiteral("legend%1Image").arg(QLatin1StringView(mark))
              << QStringLiteral("legend%1Label").arg(QLatin1StringView(mark));
    }
    struct Control {
        QWidget *widget;
        QRect design;
        int fontPixels;
    };
    QList<Control> controls;
    for (const QString &name : std::as_const(names)) {
        auto *widget = page->findChild<QWidget *>(name);
        QVERIFY2(widget, qPrintable(name));
        controls.append({widget, widget->geometry(), widget->font().pixelSize()});
    }

    fixture.form.SetZoom(factor);
    const QRect area = page->rect();
    for (const Control &control : std::as_const(controls)) {
        QWidget *widget = control.widget;
        const QString name = widget->objectName();
        const QRect bounds = widget->geometry();
        const QRect expected = scaled(factor, control.design);
        const QString where = QStringLiteral("%1: %2,%3 %4x%5 for %6,%7 %8x%9")
                                  .arg(name)
                                  .arg(bounds.x())
                                  .arg(bounds.y())
                                  .arg(bounds.width())
                                  .arg(bounds.height())
                                  .arg(expected.x())
                                  .arg(expected.y())
                                  .arg(expected.width())
                                  .arg(expected.height());
        QVERIFY2(widget->isVisible(), qPrintable(name));
        QCOMPARE(widget->font().pixelSize(), scaled(factor, control.fontPixels));
        // Give or take the rounding of the lengths before it: seven controls stand before the
        // question in its row, and up to eight places before a place in the table's.
        const int slack = name.startsWith(QStringLiteral("tableauPlace")) ? 5 : 4;
        QVERIFY2(std::abs(bounds.left() - expected.left()) <= slack &&
                     std::abs(bounds.top() - expected.top()) <= slack &&
                     std::abs(bounds.right() - expected.right()) <= slack &&
                     std::abs(bounds.bottom() - expected.bottom()) <= slack,
                 qPrintable(where));
        if (dynamic_cast<TImage *>(widget)) {
            QCOMPARE(bounds.size(), QSize(scaled(factor, control.design.width()),
                                          scaled(factor, control.design.height())));
        }
        if (widget->objectName() != QStringLiteral("tableauStateLabel")) {
            QVERIFY2(bounds.width() >= widget->sizeHint().width(), qPrintable(where));
        }
        QVERIFY2(area.contains(bounds), qPrintable(where));
        for (const Control &other : std::as_const(controls)) {
            QVERIFY2(other.widget == widget || !bounds.intersects(other.widget->geometry()),
                     qPrintable(name + QStringLiteral(" and ") + other.widget->objectName()));
        }
    }
    QCOMPARE(fixture.errors.texts(), QStringList{});
}

void ZoomTest::keysStepThroughTheZoom_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<double>("to");
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("Ctrl+= in a list") << 1.0 << "cards" << int(Qt::Key_Equal) << ctrl << 1.1;
    QTest::newRow("Ctrl++ in the memo")
        << 1.0 << "Memo1" << int(Qt::Key_Plus) << int(ctrl | Qt::ShiftModifier) << 1.1;
    QTest::newRow("Ctrl and the keypad's +")
        << 1.1 << "Memo1" << int(Qt::Key_Plus) << int(ctrl | Qt::KeypadModifier) << 1.25;
    QTest::newRow("Ctrl+- in a list") << 1.0 << "cards" << int(Qt::Key_Minus) << ctrl << 0.9;
    QTest::newRow("Ctrl+- from 200 %") << 2.0 << "Memo1" << int(Qt::Key_Minus) << ctrl << 1.75;
    QTest::newRow("Ctrl+0 from 150 %") << 1.5 << "Memo1" << int(Qt::Key_0) << ctrl << 1.0;
    QTest::newRow("no step past 200 %") << 2.0 << "cards" << int(Qt::Key_Equal) << ctrl << 2.0;
    QTest::newRow("no step below 80 %") << 0.8 << "cards" << int(Qt::Key_Minus) << ctrl << 0.8;
    QTest::newRow("= alone is typed") << 1.0 << "cards" << int(Qt::Key_Equal) << 0 << 1.0;
}

void ZoomTest::keysStepThroughTheZoom()
{
    QFETCH(double, from);
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(double, to);
    FormFixture fixture(PageId::Cards);
    fixture.form.SetZoom(from);
    QWidget *target = fixture.form.findChild<QWidget *>(control);
    if (auto *box = dynamic_cast<TComboBox *>(target)) {
        target = box->lineEdit();
    }
    target->setFocus();
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(fixture.form.ZoomFactor(), to);
    QCOMPARE(fixture.form.size(), QSize(scaled(to, 800), scaled(to, 535)));
}

void ZoomTest::wheelWithCtrlZoomsTheWindowNotTheText()
{
    FormFixture fixture(PageId::Cards);
    fixture.folder.writeText(QStringLiteral("cards/des/5.txt"), longDescription());
    UserInput::pickInOpenList(fixture.ui.cards, 5);
    QWidget *viewport = fixture.ui.Memo1->viewport();
    const auto roll = [&](int delta, Qt::KeyboardModifiers modifiers) {
        const QPoint at = viewport->rect().center();
        QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
    };
    roll(120, Qt::ControlModifier);
    QCOMPARE(fixture.form.ZoomFactor(), 1.1);
    // The memo would zoom its own text with Ctrl and the wheel; the window's zoom takes it.
    QCOMPARE(fixture.ui.Memo1->font().pixelSize(), scaled(1.1, 11));
    // A touchpad's small steps add up to a notch.
    roll(-60, Qt::ControlModifier);
    QCOMPARE(fixture.form.ZoomFactor(), 1.1);
    roll(-60, Qt::ControlModifier);
    QCOMPARE(fixture.form.ZoomFactor(), 1.0);
    // Without Ctrl the wheel scrolls the text as always.
    roll(-120, Qt::NoModifier);
    QCOMPARE(fixture.form.ZoomFactor(), 1.0);
    QVERIFY(fixture.ui.Memo1->verticalScrollBar()->value() > 0);
}

void ZoomTest::windowSizeFollowsTheZoom()
{
    FormFixture fixture(PageId::Introduction);
    TMainForm &form = fixture.form;
    form.SetZoom(1.5);
    QCOMPARE(form.size(), QSize(1200, 803));
    QCOMPARE(form.minimumSize(), QSize(640, 428));

    // Maximised, the window shows its layout at the largest zoom that fits, centred.
    form.showMaximized();
    QTRY_VERIFY(form.isMaximized() && form.size() != QSize(1200, 803));
    const double fitting = form.FittingZoom(form.size());
    QCOMPARE(form.ZoomFactor(), fitting);
    QVERIFY(fitting > 1.5);
    const QRect client = fixture.ui.PageControl1->geometry().translated(
        fixture.ui.PageControl1->parentWidget()->mapTo(&form, QPoint()));
    QVERIFY(std::abs(client.center().x() - form.width() / 2) <= 1);
    QCOMPARE(form.NormalZoomFactor(), 1.5);

    // Restored, it goes back to the zoom it had.
    form.showNormal();
    QTRY_COMPARE(form.size(), QSize(1200, 803));
    QCOMPARE(form.ZoomFactor(), 1.5);

    // Made smaller by hand, it shows the largest step that fits.
    form.resize(1000, 700);
    QTRY_COMPARE(form.ZoomFactor(), 1.25);
}

void ZoomTest::fittingZoom_data()
{
    QTest::addColumn<QSize>("area");
    QTest::addColumn<double>("zoom");
    QTest::newRow("the design's own size") << QSize(800, 535) << 1.0;
    QTest::newRow("a row short of 100 %") << QSize(800, 534) << 0.9;
    QTest::newRow("1366x768 at 150 %, under a title bar") << QSize(910, 512 - 30) << 0.9;
    QTest::newRow("room for 200 %") << QSize(3000, 2000) << 2.0;
    QTest::newRow("80 % exactly") << QSize(640, 428) << 0.8;
    // Below the steps, the exact factor that fits: no part of the window off the screen.
    QTest::newRow("640x480 under a frame") << QSize(630, 440) << 0.78;
    QTest::newRow("never below half") << QSize(100, 100) << 0.5;
}

void ZoomTest::fittingZoom()
{
    QFETCH(QSize, area);
    QFETCH(double, zoom);
    FormFixture fixture(PageId::Introduction);
    QCOMPARE(fixture.form.FittingZoom(area), zoom);
}

void ZoomTest::picksSelectionsAndScrollingSurvive()
{
    FormFixture fixture(PageId::Cards);
    fixture.folder.writeText(QStringLiteral("cards/des/5.txt"), longDescription());
    UserInput::pickInOpenList(fixture.ui.cards, 5);
    TMemo *memo = fixture.ui.Memo1;
    memo->verticalScrollBar()->setValue(20);
    const int top = memo->TopPosition();
    QTextCursor selection(memo->document());
    selection.setPosition(top + 10);
    selection.setPosition(top + 40, QTextCursor::KeepAnchor);
    memo->setTextCursor(selection);
    const QString selected = memo->textCursor().selectedText();

    // Lines wrap a little differently at each font size; the one first in view stays first.
    const QTextBlock topBlock = memo->document()->findBlock(top);
    for (const double factor : {2.0, 0.8, 1.1, 1.75, 0.9}) {
        fixture.form.SetZoom(factor);
        QCOMPARE(fixture.ui.cards->ItemIndex(), 5);
        QCOMPARE(fixture.ui.cards->Text(), QStringLiteral("5   Дерево"));
        QCOMPARE(memo->textCursor().selectedText(), selected);
        const QTextCursor first = memo->cursorForPosition(QPoint(0, 0));
        QCOMPARE(first.block().position(), topBlock.position());
        const QTextLine expected =
            topBlock.layout()->lineForTextPosition(top - topBlock.position());
        QCOMPARE(topBlock.layout()->lineForTextPosition(first.positionInBlock()).lineNumber(),
                 expected.lineNumber());
    }

    // A selection in a meaning text stays too.
    fixture.ui.PageControl1->SetActivePageIndex(fixture.ui.PageIndex(PageId::Triads));
    UserInput::pickInOpenList(fixture.ui.triadasComboBox, 1);
    TStaticText *meaning = fixture.ui.StaticText2;
    meaning->setSelection(2, 9);
    const QString meaningSelected = meaning->selectedText();
    QVERIFY(!meaningSelected.isEmpty());
    fixture.form.SetZoom(0.8);
    QCOMPARE(meaning->selectedText(), meaningSelected);
    QCOMPARE(fixture.ui.triadasComboBox->ItemIndex(), 1);

    // A layout chosen at a zoom is laid out at that zoom, and the cards dealt stay.
    fixture.form.SetZoom(1.5);
    fixture.ui.PageControl1->SetActivePageIndex(fixture.ui.PageIndex(PageId::Spread));
    TComboBox *layouts = fixture.ui.layoutComboBox;
    UserInput::pickInOpenList(layouts, layouts->Items().indexOf(QStringLiteral("Квадрат 3×3")));
    QTest::mouseClick(fixture.ui.dealButton, Qt::LeftButton);
    const QList<int> dealt = fixture.ui.TabSheet6->Shown().cards();
    const QString reading = fixture.ui.Memo2->toPlainText();
    // The page lays itself out: a place stands within the rounding of the lengths before it of
    // the design's place, at the design's size.
    const QRect lastPlace(187, 320, 72, 94);
    const auto near = [](const QRect &shown, double factor, const QRect &design) {
        const QPoint off = shown.topLeft() - scaled(factor, design).topLeft();
        return shown.size() ==
                   QSize(scaled(factor, design.width()), scaled(factor, design.height())) &&
               std::abs(off.x()) <= 2 && std::abs(off.y()) <= 2;
    };
    QVERIFY(near(fixture.ui.PlaceImage(9)->geometry(), 1.5, lastPlace));
    fixture.form.SetZoom(0.8);
    QVERIFY(near(fixture.ui.PlaceImage(9)->geometry(), 0.8, lastPlace));
    QCOMPARE(fixture.ui.TabSheet6->Shown().cards(), dealt);
    QCOMPARE(DataFolder::cardIn(fixture.ui.PlaceImage(9)->Picture()), dealt.at(8));
    QCOMPARE(fixture.ui.Memo2->toPlainText(), reading);
    QCOMPARE(fixture.errors.take(), QStringList{});
}

void ZoomTest::pictureRedrawnSharpAtTheNewSize()
{
    FormFixture fixture(PageId::Cards);
    fixture.folder.write(QStringLiteral("cards/img/7.gif"), checkered(330, 430));
    UserInput::pickInOpenList(fixture.ui.cards, 7);
    TImage *karta = fixture.ui.karta;
    for (const double factor : {2.0, 1.5}) {
        fixture.form.SetZoom(factor);
        const QSize box = karta->size();
        QCOMPARE(box, QSize(scaled(factor, 329), scaled(factor, 430)));
        // Resampled from the decoded picture straight to the box: the box shows exactly that.
        const QImage expected = karta->Picture()
                                    .scaled(box, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                    .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(karta->grab().toImage().convertToFormat(QImage::Format_RGB32), expected);
    }
}

void ZoomTest::searchResultsGrowWithTheZoom()
{
    FormFixture fixture(PageId::Introduction);
    UserInput::press(Qt::CTRL | Qt::Key_F, &fixture.form);
    UserInput::type(fixture.ui.searchEdit, QStringLiteral("собака"));
    TListBox *list = fixture.ui.resultsList;
    const auto entryHeight = [list](int row) { return list->ItemRect(row).height(); };
    // A heading's line and a result's two lines.
    const int heading = entryHeight(0);
    const int result = entryHeight(1);
    QVERIFY(result > heading);

    fixture.form.SetZoom(2.0);
    QCOMPARE(list->font().pixelSize(), 26);
    // Their lines and the room around them grow together, and the result's text still wraps
    // at the list's width, which doubled too.
    QTRY_VERIFY2(std::abs(entryHeight(0) - 2 * heading) <= 2 &&
                     std::abs(entryHeight(1) - 2 * result) <= 2,
                 qPrintable(QStringLiteral("%1, %2 from %3, %4")
                                .arg(entryHeight(0))
                                .arg(entryHeight(1))
                                .arg(heading)
                                .arg(result)));
    QCOMPARE(list->ItemIndex(), 1);
    QCOMPARE(fixture.errors.texts(), QStringList{});
}

void ZoomTest::pictureAtItsSizeDrawnAsItIsAndAgainAfterItsPageWasBehind()
{
    FormFixture fixture(PageId::Cards);
    fixture.folder.write(QStringLiteral("cards/img/7.gif"), checkered(330, 430));
    UserInput::pickInOpenList(fixture.ui.cards, 7);
    TImage *karta = fixture.ui.karta;
    // At 100 % the picture is within a pixel of its box: drawn as it is, its last column cut.
    fixture.form.SetZoom(1.0);
    QCOMPARE(karta->grab().toImage().convertToFormat(QImage::Format_RGB32),
             karta->Picture().copy(karta->rect()).convertToFormat(QImage::Format_RGB32));
    // Behind another page the box lets what it draws go; the zoom changes meanwhile, and back
    // in front the picture is drawn afresh, sharp at the new size.
    fixture.form.ShowPage(PageId::Pairs);
    fixture.form.SetZoom(2.0);
    fixture.form.ShowPage(PageId::Cards);
    const QImage expected =
        karta->Picture()
            .scaled(karta->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(karta->grab().toImage().convertToFormat(QImage::Format_RGB32), expected);
}

QTEST_MAIN(ZoomTest)
#include "tst_zoom.moc"

void ZoomTest::pageMadeAtAZoomIsLaidAsZoomed_data()
{
    QTest::addColumn<PageId>("page");
    QTest::addColumn<double>("factor");
    for (const PageId page :
         {PageId::Cards, PageId::Pairs, PageId::Triads, PageId::Spread, PageId::Tableau,
          PageId::Search, PageId::Journal, PageId::Study, PageId::About}) {
        for (const double factor : {1.5, 2.0}) {
            QTest::addRow("%s at %d %%", qPrintable(PageIds::key(page)), int(factor * 100))
                << page << factor;
        }
    }
}

// A page first brought to the front after the window was zoomed is laid out as one that was
// there when the zoom changed: every control in the same place, with the same font.
void ZoomTest::pageMadeAtAZoomIsLaidAsZoomed()
{
    QFETCH(PageId, page);
    QFETCH(double, factor);
    FormFixture before(PageId::Introduction);
    before.form.SetZoom(factor);
    before.form.ShowPage(page);

    DataFolder folder;
    folder.fillComplete();
    TMainForm after([&] { return folder.path(); },
                    FilePath(folder.parent() + QStringLiteral("/data/journal.sqlite")));
    after.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&after));
    after.SetZoom(factor);
    after.ShowPage(page);
    QCOMPARE(after.size(), before.form.size());

    const QWidget *made = after.Page(page);
    const QWidget *there = before.form.Page(page);
    QCOMPARE(made->geometry(), there->geometry());
    const QList<QWidget *> controls = there->findChildren<QWidget *>();
    QVERIFY(controls.size() > 3);
    for (const QWidget *control : controls) {
        // The program's controls by their names; the drop-down lists' pop-ups are windows of
        // their own, placed as they open.
        if (control->objectName().isEmpty() ||
            there->findChildren<QWidget *>(control->objectName()).size() != 1 ||
            control->window() != there->window()) {
            continue;
        }
        const auto *twin = made->findChild<QWidget *>(control->objectName());
        QVERIFY2(twin, qPrintable(control->objectName()));
        QCOMPARE(twin->mapTo(made, QPoint()), control->mapTo(there, QPoint()));
        QVERIFY2(twin->size() == control->size(), qPrintable(control->objectName()));
        QCOMPARE(twin->font().pixelSize(), control->font().pixelSize());
    }
}
