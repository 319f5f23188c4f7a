// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// The window says what a zoom key did: a short note in its middle with the zoom it shows, and
// on a screen that holds no larger window, why it stops; the note fades by itself, leaves the
// keyboard where it was, and is an alert with those words to a screen reader. Runs on a
// laptop's screen, 1366 × 768, where the window grows no larger than 125 %.
#include "support/FormFixture.h"

#include "toolkit/TMemo.h"
#include "toolkit/TOverlayNote.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QtTest>

class ZoomNoteTest : public QObject {
    Q_OBJECT

private slots:
    void saysWhatTheKeyDid_data();
    void saysWhatTheKeyDid();
    void theWheelSaysItToo();
};

void ZoomNoteTest::saysWhatTheKeyDid_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("said");
    const int ctrl = Qt::ControlModifier;
    const QString stops = QStringLiteral("\nбольше не помещается на экране");
    QTest::newRow("Ctrl++") << 1.0 << int(Qt::Key_Plus) << int(ctrl | Qt::ShiftModifier)
                            << QStringLiteral("110\u00a0%");
    QTest::newRow("Ctrl+=") << 1.1 << int(Qt::Key_Equal) << ctrl << QStringLiteral("125\u00a0%");
    QTest::newRow("Ctrl+-") << 1.0 << int(Qt::Key_Minus) << ctrl << QStringLiteral("90\u00a0%");
    QTest::newRow("Ctrl+- at the least")
        << 0.8 << int(Qt::Key_Minus) << ctrl << QStringLiteral("80\u00a0%");
    QTest::newRow("Ctrl+0") << 1.25 << int(Qt::Key_0) << ctrl << QStringLiteral("100\u00a0%");
    QTest::newRow("Ctrl++ at the screen's largest")
        << 1.25 << int(Qt::Key_Plus) << int(ctrl | Qt::ShiftModifier)
        << QStringLiteral("125\u00a0%") + stops;
    QTest::newRow("Ctrl+= at the screen's largest")
        << 1.25 << int(Qt::Key_Equal) << ctrl << QStringLiteral("125\u00a0%") + stops;
}

void ZoomNoteTest::saysWhatTheKeyDid()
{
    QFETCH(double, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, said);
    FormFixture fixture(PageId::Cards);
    TMainForm &form = fixture.form;
    form.SetZoom(from);
    QCOMPARE(form.ZoomFactor(), from);
    auto *note = form.findChild<TOverlayNote *>(QStringLiteral("zoomNote"));
    QVERIFY(note);
    QVERIFY(!note->isVisible());
    QWidget *memo = fixture.ui.Memo1;
    memo->setFocus();

    QTest::keyClick(memo, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(note->isVisible());
    QCOMPARE(note->Text(), said);
    // In the middle of the window, over its controls, all of it within the window.
    QVERIFY(std::abs(note->geometry().center().x() - form.width() / 2) <= 1);
    QVERIFY(std::abs(note->geometry().center().y() - form.height() / 2) <= 1);
    QVERIFY(form.rect().contains(note->geometry()));
    QCOMPARE(note->parentWidget(), &form);
    const QList<QObject *> siblings = form.children();
    QCOMPARE(siblings.lastIndexOf(note), siblings.size() - 1);
    // The keyboard stays where it was, and the mouse goes through to the page.
    QVERIFY(memo->hasFocus());
    QCOMPARE(note->focusPolicy(), Qt::NoFocus);
    QVERIFY(note->testAttribute(Qt::WA_TransparentForMouseEvents));

    // A screen reader hears an alert with the note's words, on one line.
    QAccessibleInterface *alert = QAccessible::queryAccessibleInterface(note);
    QVERIFY(alert);
    QCOMPARE(alert->role(), QAccessible::AlertMessage);
    QCOMPARE(alert->text(QAccessible::Name), QString(said).replace(u'\n', QStringLiteral(", ")));
    QVERIFY(!alert->state().focusable);

    // It goes by itself, a second or so later.
    QTRY_VERIFY_WITH_TIMEOUT(!note->isVisible(), 3000);
    QVERIFY(alert->state().invisible);
    QVERIFY(memo->hasFocus());
}

// Ctrl with the wheel says the zoom it comes to once, after all the notches of a roll.
void ZoomNoteTest::theWheelSaysItToo()
{
    FormFixture fixture(PageId::Cards);
    auto *note = fixture.form.findChild<TOverlayNote *>(QStringLiteral("zoomNote"));
    QVERIFY(note);
    QWidget *viewport = fixture.ui.Memo1->viewport();
    const auto roll = [&](int delta) {
        const QPoint at = viewport->rect().center();
        QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
    };
    // Half a notch zooms nothing and says nothing.
    roll(60);
    QVERIFY(!note->isVisible());
    roll(60);
    QCOMPARE(note->Text(), QStringLiteral("110\u00a0%"));
    QVERIFY(note->isVisible());
    roll(-240);
    QCOMPARE(fixture.form.ZoomFactor(), 0.9);
    QCOMPARE(note->Text(), QStringLiteral("90\u00a0%"));
}

QTEST_MAIN(ZoomNoteTest)
#include "tst_zoomnote.moc"
