// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// The controls of the study page, driven as a user drives them: a check box that raises its
// event only on the user's toggle; an answer's button that grows for its wrapped text at any
// width and zoom, is pressed like any button and is read with its key and its mark; a chart of
// days whose columns stand side by side, as tall as their values, their names clear of one
// another.
#include "toolkit/TBarChart.h"
#include "toolkit/TCheckBox.h"
#include "toolkit/TChoiceButton.h"
#include "toolkit/Zoom.h"

#include <QAccessible>
#include <QVBoxLayout>
#include <QtTest>

#include <cmath>

namespace {

// Long enough to take more than one line even at the wider of the two widths tried below, with
// words of ordinary length, so that it wraps between words.
const QString kLongAnswer = QStringLiteral(
    "Хитрость, расчёт и осторожность: человек, который думает на два шага вперёд и не всегда "
    "говорит всё, что знает; в раскладе о работе — умение обойти препятствие, а не ломиться в "
    "закрытую дверь.");

// Makes `count` bars named 1, 2, 3 and so on, with the last one named `last`. The values run
// through 0 to 12 out of order: 0, 7, 1, 8, 2 and so on, the 12 at index 11 and a zero again at 13
// and 26. Thirty days thus hold zeros, repeats and neighbours of unlike height.
QList<TBarChart::Bar> days(int count, const QString &last)
{
    QList<TBarChart::Bar> bars;
    for (int day = 0; day < count; ++day) {
        const QString name = day == count - 1 ? last : QString::number(day + 1);
        bars.append({name, (day * 7) % 13});
    }
    return bars;
}

} // namespace

// Mark is a column type in a data table and is fetched back with QFETCH, both of which go through
// the meta-type system. The macro has to stand at global scope, so it follows the unnamed
// namespace.
Q_DECLARE_METATYPE(TChoiceButton::Mark)

class StudyControlsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every data row as well as before every plain test, so no zoom,
    // layout or control is carried from one row to the next.
    void init();
    void cleanup();

    void checkBoxRaisesOnClickForTheUserAlone_data();
    void checkBoxRaisesOnClickForTheUserAlone();
    void choiceGrowsForItsText_data();
    void choiceGrowsForItsText();
    void choiceIsPressedAsAButton_data();
    void choiceIsPressedAsAButton();
    void choiceIsReadWithItsKeyAndMark();
    void columnsStandSideBySide_data();
    void columnsStandSideBySide();
    void rowsStayAsTheyWere();

private:
    // The parent of every control the tests make. Deleting it in cleanup() deletes them too, even
    // when a failed check has left the test early, so no test deletes its own.
    QWidget *m_window = nullptr;
};

void StudyControlsTest::init()
{
    m_window = new QWidget;
}

void StudyControlsTest::cleanup()
{
    delete m_window;
}

// `clicks` is how many times OnClick has to be raised and `checked` the state afterwards. The last
// row is the one where they part: the program's change ticks the box, yet raises nothing.
void StudyControlsTest::checkBoxRaisesOnClickForTheUserAlone_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<bool>("checked");
    QTest::newRow("a click on the caption") << "caption" << 1 << true;
    QTest::newRow("a click on the box") << "box" << 1 << true;
    QTest::newRow("Space") << "space" << 1 << true;
    QTest::newRow("a click past the caption") << "past" << 0 << false;
    QTest::newRow("set by the program") << "program" << 0 << true;
}

void StudyControlsTest::checkBoxRaisesOnClickForTheUserAlone()
{
    QFETCH(QString, action);
    QFETCH(int, clicks);
    QFETCH(bool, checked);
    // Applied before the box is made, so the size hints read below are already those at 150 %.
    Zoom::apply(m_window, 1.5);
    auto *box = new TCheckBox(m_window, QStringLiteral("Только трудные вопросы"));
    QList<QObject *> senders;
    box->OnClick = [&](QObject *sender) { senders << sender; };
    // Made 200 pixels wider than its hint, so that there is empty space to the right of the
    // caption. A click 10 pixels from the right edge then lands 190 pixels past the hint, while
    // the caption's click lands 10 pixels inside it.
    box->setGeometry(0, 0, box->sizeHint().width() + 200, box->sizeHint().height());
    m_window->resize(box->width(), box->height());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // The box and its caption are the design's at the zoom, whatever the style's own box.
    QVERIFY(box->sizeHint().height() >= Zoom::scaled(1.5, 13));
    QVERIFY(box->sizeHint().width() > box->fontMetrics().horizontalAdvance(box->text()));

    const int middle = box->height() / 2;
    if (action == u"caption") {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->sizeHint().width() - 10, middle));
    } else if (action == u"box") {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(Zoom::scaled(1.5, 13) - 2, middle));
    } else if (action == u"space") {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
    } else if (action == u"past") {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 10, middle));
    } else {
        box->SetChecked(true);
    }
    // The expected list is `box` repeated `clicks` times, empty for 0. One comparison thus checks
    // both how often the event came and that it named the box as its sender.
    QCOMPARE(senders, QList<QObject *>(clicks, box));
    QCOMPARE(box->Checked(), checked);
    // The event sees the new state.
    if (clicks > 0) {
        // The box is ticked by now, so Space clears it. The check runs inside the handler, while
        // the event is being raised, and fails if the state were changed only after the call.
        box->OnClick = [&](QObject *) { QCOMPARE(box->Checked(), false); };
        QTest::keyClick(box, Qt::Key_Space);
        QCOMPARE(box->Checked(), false);
    }
}

// The right answer is tried at two zooms because bold letters are wider: the same text may need
// another line, and the height has to follow the mark as well as the width.
void StudyControlsTest::choiceGrowsForItsText_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<TChoiceButton::Mark>("mark");
    QTest::newRow("100 %") << 1.0 << TChoiceButton::Mark::None;
    QTest::newRow("100 %, the right answer in bold") << 1.0 << TChoiceButton::Mark::Right;
    QTest::newRow("150 %") << 1.5 << TChoiceButton::Mark::Wrong;
    QTest::newRow("200 %, the right answer in bold") << 2.0 << TChoiceButton::Mark::Right;
}

void StudyControlsTest::choiceGrowsForItsText()
{
    QFETCH(double, factor);
    QFETCH(TChoiceButton::Mark, mark);
    auto *layout = new QVBoxLayout(m_window);
    auto *shortChoice = new TChoiceButton(m_window);
    shortChoice->SetChoice(1, QStringLiteral("Лиса"));
    auto *longChoice = new TChoiceButton(m_window);
    longChoice->SetChoice(2, kLongAnswer);
    // Comes after SetChoice(), which takes any mark away; in the other order the long answer would
    // be measured unmarked in every row.
    longChoice->SetMark(mark);
    layout->addWidget(shortChoice);
    layout->addWidget(longChoice);
    layout->addStretch();
    Zoom::apply(m_window, factor);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));

    int narrowHeight = 0;
    int wideHeight = 0;
    for (const int designWidth : {260, 700}) {
        m_window->resize(Zoom::scaled(factor, designWidth), Zoom::scaled(factor, 900));
        // Carries out any pending layout now rather than when events are next processed, so the
        // heights read below belong to the width just set.
        layout->activate();
        for (TChoiceButton *choice : {shortChoice, longChoice}) {
            const QString what =
                choice->ChoiceText().left(20) + u' ' + QString::number(designWidth);
            QVERIFY2(choice->height() >= choice->heightForWidth(choice->width()), qPrintable(what));
            // The text as wrapped in its font, measured on its own: the button holds it whole.
            const QRect text = choice->TextRect();
            // Repeats the button's own choice of weight, bold for the right answer alone. Measured
            // in the plain font, a bold text could seem to fit where it does not.
            QFont font = choice->font();
            font.setBold(choice->mark() == TChoiceButton::Mark::Right);
            // The height of 10000 sets no real limit, so only the width decides where lines break.
            // A single word wider than the text's place would still stick out, which the check of
            // the widths catches.
            const QRect wrapped = QFontMetrics(font).boundingRect(
                QRect(0, 0, text.width(), 10000), Qt::TextWordWrap, choice->ChoiceText());
            QVERIFY2(text.height() >= wrapped.height(), qPrintable(what));
            QVERIFY2(wrapped.width() <= text.width(), qPrintable(what));
            QVERIFY2(choice->rect().contains(text), qPrintable(what));
            // Keeps a strip free to the left of the text, where the key or the mark is drawn.
            QVERIFY2(text.left() > Zoom::scaled(factor, 18), qPrintable(what));
        }
        (designWidth == 260 ? narrowHeight : wideHeight) = longChoice->height();
    }
    // A long answer takes more lines at a narrow width; a short one a line at either.
    QVERIFY(narrowHeight > wideHeight);
    QVERIFY(wideHeight > shortChoice->height());
    QVERIFY(shortChoice->TextRect().height() < 2 * shortChoice->fontMetrics().height());
    // Whoever takes the size hint as it stands, without asking for a height at a width, still gets
    // a button that holds its whole text.
    QVERIFY(longChoice->sizeHint().height() >=
            longChoice->heightForWidth(longChoice->sizeHint().width()));
    // A layout does not shrink a button below its minimum hint, so a larger one would keep the
    // window from reaching the narrow width and the text from wrapping there.
    QVERIFY(longChoice->minimumSizeHint().width() < Zoom::scaled(factor, 260));
}

void StudyControlsTest::choiceIsPressedAsAButton_data()
{
    // The key to press as an int, with 0, which is no key in Qt, marking the row that uses the
    // mouse.
    QTest::addColumn<int>("key");
    QTest::newRow("a click") << 0;
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void StudyControlsTest::choiceIsPressedAsAButton()
{
    QFETCH(int, key);
    auto *choice = new TChoiceButton(m_window);
    choice->SetChoice(3, kLongAnswer);
    // No layout sizes the button here, so it is asked for the height its text needs at 300 pixels;
    // the window then takes the same size.
    choice->setGeometry(0, 0, 300, choice->heightForWidth(300));
    m_window->resize(300, choice->height());
    QList<QObject *> senders;
    choice->OnClick = [&](QObject *sender) { senders << sender; };
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    choice->setFocus();
    if (key == 0) {
        QTest::mouseClick(choice, Qt::LeftButton, {}, choice->TextRect().center());
    } else {
        QTest::keyClick(choice, Qt::Key(key));
    }
    QCOMPARE(senders, QList<QObject *>{choice});
    // Not while it is disabled, once the question is answered.
    choice->setEnabled(false);
    // The list must still hold the one sender from the first press, so either a key or a click
    // getting through would show as a second entry.
    QTest::keyClick(choice, Qt::Key_Enter);
    QTest::mouseClick(choice, Qt::LeftButton, {}, choice->TextRect().center());
    QCOMPARE(senders, QList<QObject *>{choice});
}

void StudyControlsTest::choiceIsReadWithItsKeyAndMark()
{
    auto *choice = new TChoiceButton(m_window);
    choice->setGeometry(0, 0, 300, 60);
    m_window->resize(300, 60);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    choice->SetChoice(1, QStringLiteral("Лиса"));
    // Fetched once and used to the end: each text() call has to give the button's present state,
    // also after SetChoice() and SetMark(). The interface belongs to Qt and is not deleted here.
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(choice);
    QCOMPARE(reader->role(), QAccessible::Button);
    QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("Лиса (клавиша 1)"));
    QCOMPARE(reader->text(QAccessible::Description), QString());
    // The text is no shortcut, and the mark is drawn where the key is: each looks its own.
    choice->SetChoice(4, QStringLiteral("Кот & пёс"));
    // Qt buttons commonly take an ampersand as the sign of a shortcut and leave it out of the
    // name; here it has to be read as written.
    QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("Кот & пёс (клавиша 4)"));
    const QRect keyPlace(0, 0, choice->TextRect().left(), choice->height());
    const auto drawn = [&] { return choice->grab(keyPlace).toImage(); };
    // The look without a mark, taken after the key became 4, since the pictures below are compared
    // with it pixel by pixel.
    const QImage key = drawn();

    const struct {
        TChoiceButton::Mark mark;
        QString description;
    } marks[] = {
        {TChoiceButton::Mark::Right, QStringLiteral("верный ответ")},
        {TChoiceButton::Mark::Wrong, QStringLiteral("неверный ответ")},
        {TChoiceButton::Mark::None, QString()},
    };
    // Filled in the order of the table: 0 is right, 1 is wrong, 2 is no mark. The last has to
    // equal `key`, which shows that taking the mark away brings the digit back.
    QList<QImage> looks;
    for (const auto &[mark, description] : marks) {
        choice->SetMark(mark);
        QCOMPARE(choice->mark(), mark);
        QCOMPARE(reader->text(QAccessible::Description), description);
        QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("Кот & пёс (клавиша 4)"));
        looks << drawn();
    }
    QVERIFY(looks.at(0) != key);
    QVERIFY(looks.at(1) != key);
    QVERIFY(looks.at(0) != looks.at(1));
    QCOMPARE(looks.at(2), key);

    // A new question's answer starts unmarked.
    choice->SetMark(TChoiceButton::Mark::Wrong);
    choice->SetChoice(2, QStringLiteral("Дом"));
    QCOMPARE(choice->mark(), TChoiceButton::Mark::None);
    QCOMPARE(reader->text(QAccessible::Description), QString());
    QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("Дом (клавиша 2)"));
}

// `allNames` tells whether there is room to write every name. The hardest row gives 30 columns 130
// pixels, little more than 4 each, and its last name is short. Both sets of bars hold a zero.
void StudyControlsTest::columnsStandSideBySide_data()
{
    QTest::addColumn<QList<TBarChart::Bar>>("bars");
    QTest::addColumn<int>("designWidth");
    QTest::addColumn<double>("factor");
    QTest::addColumn<bool>("allNames");
    const QList<TBarChart::Bar> due{{QStringLiteral("сегодня"), 23}, {QStringLiteral("завтра"), 8},
                                    {QStringLiteral("3"), 4},        {QStringLiteral("4"), 0},
                                    {QStringLiteral("5"), 5},        {QStringLiteral("6"), 1},
                                    {QStringLiteral("7"), 6},        {QStringLiteral("8"), 2}};
    QTest::newRow("8 days, every name") << due << 420 << 1.0 << true;
    QTest::newRow("8 days at 150 %") << due << 420 << 1.5 << true;
    QTest::newRow("8 days, narrow") << due << 150 << 1.0 << false;
    QTest::newRow("30 days") << days(30, QStringLiteral("сегодня")) << 420 << 1.0 << false;
    QTest::newRow("30 days at 200 %") << days(30, QStringLiteral("сегодня")) << 420 << 2.0 << false;
    QTest::newRow("30 days, narrow") << days(30, QStringLiteral("30")) << 130 << 1.0 << false;
}

void StudyControlsTest::columnsStandSideBySide()
{
    QFETCH(QList<TBarChart::Bar>, bars);
    QFETCH(int, designWidth);
    QFETCH(double, factor);
    QFETCH(bool, allNames);
    Zoom::apply(m_window, factor);
    auto *chart = new TBarChart(m_window);
    chart->SetColumns(true);
    chart->SetBars(bars);
    chart->setGeometry(0, 0, Zoom::scaled(factor, designWidth), Zoom::scaled(factor, 140));
    m_window->resize(chart->size());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));

    const int count = int(bars.size());
    // However narrow the chart, no bar may be left out; only names may.
    QCOMPARE(chart->ShownBars(), count);
    int largest = 0;
    int tallest = 0;
    // A pass of its own, because each height is judged below against the largest value and the
    // tallest bar of the whole chart.
    for (int i = 0; i < count; ++i) {
        largest = std::max(largest, bars.at(i).value);
        tallest = std::max(tallest, chart->BarRect(i).height());
    }
    QVERIFY(tallest > Zoom::scaled(factor, 40));
    const QImage drawn = chart->grab().toImage();
    QList<int> named;
    for (int i = 0; i < count; ++i) {
        const QString what = QString::number(i);
        const QRect column = chart->RowRect(i);
        const QRect bar = chart->BarRect(i);
        // From a common bottom, as tall as the value against the largest, on whole pixels.
        QCOMPARE(bar.bottom(), chart->BarRect(0).bottom());
        // With a largest value of 23 and a tallest bar of, say, 92 pixels, a value of 8 should
        // stand 32 high, give or take the one pixel lost to rounding. The division is sound
        // because the largest value is 23 or 12 in every row.
        QVERIFY2(std::abs(bar.height() - tallest * bars.at(i).value / double(largest)) <= 1,
                 qPrintable(what));
        QVERIFY2(bar.width() >= 2, qPrintable(what));
        // A zero value may give a bar of no height, which covers no pixel and so cannot lie inside
        // its column.
        QVERIFY2(column.contains(bar) || bar.height() == 0, qPrintable(what));
        QVERIFY2(chart->contentsRect().contains(column), qPrintable(what));
        if (i > 0) {
            // QRect::right() is the last pixel inside the rectangle, so being less than the next
            // left edge means that no pixel is shared; touching is allowed.
            QVERIFY2(chart->RowRect(i - 1).right() < column.left(), qPrintable(what));
            QVERIFY2(chart->BarRect(i - 1).right() < bar.left(), qPrintable(what));
        }
        if (bar.height() > 0) {
            // Ties the reported rectangle to the picture: the bar is really painted there, in the
            // palette's highlight colour.
            QCOMPARE(drawn.pixel(bar.center()), chart->palette().color(QPalette::Highlight).rgb());
        }
        // An empty rectangle means that the name was left out for want of room.
        if (const QRect name = chart->NameRect(i); !name.isEmpty()) {
            QVERIFY2(name.top() > bar.bottom(), qPrintable(what));
            QVERIFY2(chart->contentsRect().contains(name), qPrintable(what));
            if (!named.isEmpty()) {
                // Compared with the last name that was drawn, not with the bar before, whose name
                // may be missing.
                QVERIFY2(chart->NameRect(named.last()).right() < name.left(), qPrintable(what));
            }
            named << i;
        }
    }
    // The first and the last named always; every one when there is room.
    QVERIFY(named.size() >= 2);
    QCOMPARE(named.first(), 0);
    QCOMPARE(named.last(), count - 1);
    // Works both ways: a row that expects missing names fails if all of them are drawn.
    QCOMPARE(named.size() == count, allNames);

    // A reader still hears every bar, its name drawn or not.
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(chart);
    QCOMPARE(table->tableInterface()->rowCount(), count);
    // The last bar but one, "29" among thirty days: close to the last name, which is always drawn,
    // and so likely to go without its own.
    QCOMPARE(table->tableInterface()->cellAt(count - 2, 0)->text(QAccessible::Name),
             bars.at(count - 2).name);
    QVERIFY(table->text(QAccessible::Description).startsWith(bars.at(0).name + u':'));
    // Bar 1 is 8 or 7, never zero, so its value has a place on the screen to report.
    QVERIFY(!table->tableInterface()->cellAt(1, 1)->rect().isEmpty());
}

// Two charts get the same bars and size. One is never switched and serves as the pattern; the
// other goes to columns and back, and has to end up the same in picture and in rectangles.
void StudyControlsTest::rowsStayAsTheyWere()
{
    const QList<TBarChart::Bar> bars{
        {QStringLiteral("Собака"), 3}, {QStringLiteral("Ключ"), 2}, {QStringLiteral("Клевер"), 1}};
    auto *rows = new TBarChart(m_window);
    auto *turned = new TBarChart(m_window);
    for (TBarChart *chart : {rows, turned}) {
        chart->SetBars(bars);
        chart->resize(300, 120);
    }
    // Below the first chart, which is 120 high, so that neither covers the other.
    turned->move(0, 130);
    m_window->resize(300, 250);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    turned->SetColumns(true);
    // Shows that the switch does change the picture; without it the equality after switching back
    // would prove nothing.
    QVERIFY(turned->grab().toImage() != rows->grab().toImage());
    turned->SetColumns(false);
    QCOMPARE(turned->grab().toImage(), rows->grab().toImage());
    for (int row = 0; row < 3; ++row) {
        QCOMPARE(turned->RowRect(row), rows->RowRect(row));
        QCOMPARE(turned->BarRect(row), rows->BarRect(row));
        // right() + 1 is the first pixel past the name, and the bar starts 6 pixels further on: a
        // name ending at pixel 59 puts the bar's left edge at 66.
        QCOMPARE(rows->NameRect(row).right() + 1, rows->BarRect(row).left() - 6);
    }
}

// Supplies main() with the application object that widgets need, and runs the private slots as
// tests, each with its _data() slot's rows if it has one.
QTEST_MAIN(StudyControlsTest)
#include "tst_studycontrols.moc"
