// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// The question and notes left unsaved when the window closes: the draft file written then, a
// second window taking it up, a draft of a kept reading saved into its entry, and whatever else
// may lie at the draft's path read as nothing, at once, and left as it is.
#include "support/FormFixture.h"
#include "support/LaidFiles.h"
#include "support/UserInput.h"

#include "app/ReadingDraft.h"
#include "journal/JournalJson.h"
#include "toolkit/TButton.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TEdit.h"
#include "toolkit/TImage.h"
#include "toolkit/TMemo.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using LaidFiles::Thing;

namespace {

// What this process has read from files so far, in bytes.
qint64 bytesRead()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly)) {
        qFatal("no /proc/self/io");
    }
    const QByteArray text = io.readAll();
    const qsizetype at = text.indexOf("rchar: ");
    return text.mid(at + 7, text.indexOf('\n', at) - at - 7).toLongLong();
}

const QByteArray kDraft = "torival draft 1\nlayout=line-5\ncards=14 7\ndealt=no\n"
                          "question=Что ждёт меня в пути?\nnotes:\nЛиса и Змея.\nОсторожно.";

template <class Control> Control *in(const QWidget &form, const char *name)
{
    auto *control = form.findChild<Control *>(QString::fromLatin1(name));
    if (!control) {
        qFatal("no control %s", name);
    }
    return control;
}

// Types into a field as a reader does.
void typeInto(QWidget *field, const QString &text)
{
    field->setFocus();
    UserInput::type(field, text);
}

} // namespace

class ReadingDraftTest : public QObject {
    Q_OBJECT

private slots:
    void aSecondWindowFindsTheDraft();
    void aDraftOfAKeptReadingIsSavedIntoItsEntry();
    void nothingIsWrittenWhenNothingIsUnsaved();
    void aFailedStartGivesTheDraftBack();
    void aDraftThePageDoesNotLayIsKeptAsItCame();
    void whatLiesAtThePath_data();
    void whatLiesAtThePath();

private:
    QTemporaryDir m_config;
    QString file() const { return m_config.filePath(QStringLiteral("torival/draft")); }
};

// A question, cards and notes in one window; closed, the draft file holds them in its format;
// the next window shows them as they were, and would keep the same draft.
void ReadingDraftTest::aSecondWindowFindsTheDraft()
{
    std::optional<JournalEntry> draft;
    {
        FormFixture first(PageId::Spread);
        auto *layouts = in<TComboBox>(first.form, "layoutComboBox");
        UserInput::pickInOpenList(layouts,
                                  layouts->Items().indexOf(QStringLiteral("Линия из 5 карт")));
        typeInto(in<TEdit>(first.form, "questionEdit"), QStringLiteral("Что ждёт меня в пути?"));
        for (const char *card : {"14", "7"}) {
            typeInto(first.ui.spreadCards, QString::fromLatin1(card));
            QTest::keyClick(first.ui.spreadCards, Qt::Key_Return);
        }
        auto *notes = in<TMemo>(first.form, "notesMemo");
        typeInto(notes, QStringLiteral("Лиса и Змея."));
        QTest::keyClick(notes, Qt::Key_Return);
        UserInput::type(notes, QStringLiteral("Осторожно."));
        draft = first.form.CurrentDraft();
        QVERIFY(draft);
        QCOMPARE(first.errors.take(), QStringList{});
    }
    ReadingDraft::save(file(), draft);
    QFile written(file());
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), kDraft);
    QCOMPARE(LaidFiles::describe(m_config.path()).filter(QStringLiteral("draft: file 600")).size(),
             1);

    FormFixture second(PageId::Introduction);
    second.form.RestoreDraft(ReadingDraft::load(file()));
    QCOMPARE(second.ui.ActivePage(), PageId::Introduction);
    QCOMPARE(in<TEdit>(second.form, "questionEdit")->Text(),
             QStringLiteral("Что ждёт меня в пути?"));
    QCOMPARE(in<TMemo>(second.form, "notesMemo")->toPlainText(),
             QStringLiteral("Лиса и Змея.\nОсторожно."));
    QCOMPARE(second.ui.layoutComboBox->Text(), QStringLiteral("Линия из 5 карт"));
    QCOMPARE(second.ui.TabSheet6->Shown().cards(), (QList<int>{14, 7}));
    second.form.ShowPage(PageId::Spread);
    QCOMPARE(DataFolder::cardIn(second.ui.PlaceImage(2)->Picture()), 7);
    QCOMPARE(second.form.CurrentDraft(), draft);
    QCOMPARE(second.errors.take(), QStringList{});
}

// A reading saved, then its notes added and the window closed: the next window saves them into
// the same entry, found in the journal by the draft's id and uid.
void ReadingDraftTest::aDraftOfAKeptReadingIsSavedIntoItsEntry()
{
    FormFixture first(PageId::Spread);
    typeInto(in<TEdit>(first.form, "questionEdit"), QStringLiteral("Будет ли письмо?"));
    QTest::mouseClick(first.ui.dealButton, Qt::LeftButton);
    UserInput::press(QKeyCombination(Qt::CTRL, Qt::Key_S), &first.form);
    Journal journal(first.form.JournalFile());
    const JournalEntry saved = journal.entries().value(0);
    QVERIFY(saved.dealt);
    typeInto(in<TMemo>(first.form, "notesMemo"), QStringLiteral("Письмо пришло в среду."));
    const std::optional<JournalEntry> draft = first.form.CurrentDraft();
    QVERIFY(draft);
    QCOMPARE(draft->id, saved.id);
    QCOMPARE(draft->uid, saved.uid);
    ReadingDraft::save(file(), draft);
    QVERIFY(QFile(file()).exists());

    // The next start, on the same data folder and journal.
    TMainForm second([&] { return first.folder.location(); }, first.form.JournalFile().path());
    second.Show();
    second.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&second));
    second.RestoreDraft(ReadingDraft::load(file()));
    second.ShowPage(PageId::Spread);
    const Controls ui(second);
    QCOMPARE(ui.TabSheet6->Shown().cards(), saved.cards);
    QTest::keyClick(ui.layoutComboBox, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(first.errors.take(), QStringList{});
    const QList<JournalEntry> entries = journal.entries();
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first().id, saved.id);
    QCOMPARE(entries.first().notes, QStringLiteral("Письмо пришло в среду."));
    QVERIFY(entries.first().dealt);
    // All is kept now: the window closes with no draft, and the file goes.
    QCOMPARE(second.CurrentDraft(), std::nullopt);
    ReadingDraft::save(file(), second.CurrentDraft());
    QVERIFY(!QFile(file()).exists());
}

// Cards alone, or a question and notes all kept in the journal, leave nothing to keep: no file
// is made, and no folder for it.
void ReadingDraftTest::nothingIsWrittenWhenNothingIsUnsaved()
{
    QTemporaryDir config;
    const QString file = config.filePath(QStringLiteral("torival/draft"));
    FormFixture fixture(PageId::Spread);
    QCOMPARE(fixture.form.CurrentDraft(), std::nullopt);
    QTest::mouseClick(fixture.ui.dealButton, Qt::LeftButton);
    QCOMPARE(fixture.form.CurrentDraft(), std::nullopt);
    // Blanks are no question and no notes.
    typeInto(in<TEdit>(fixture.form, "questionEdit"), QStringLiteral("   "));
    typeInto(in<TMemo>(fixture.form, "notesMemo"), QStringLiteral(" "));
    QCOMPARE(fixture.form.CurrentDraft(), std::nullopt);
    ReadingDraft::save(file, fixture.form.CurrentDraft());
    QVERIFY(QDir(config.path()).isEmpty());

    typeInto(in<TEdit>(fixture.form, "questionEdit"), QStringLiteral("Что делать?"));
    QVERIFY(fixture.form.CurrentDraft());
    UserInput::press(QKeyCombination(Qt::CTRL, Qt::Key_S), &fixture.form);
    QCOMPARE(fixture.form.CurrentDraft(), std::nullopt);
    ReadingDraft::save(file, fixture.form.CurrentDraft());
    QVERIFY(QDir(config.path()).isEmpty());
    QCOMPARE(fixture.errors.take(), QStringList{});
}

// A window whose start failed never showed the draft: it gives it back as it came, so that
// closing writes it again rather than removing it.
void ReadingDraftTest::aFailedStartGivesTheDraftBack()
{
    DataFolder folder;
    folder.fillComplete();
    folder.remove(QStringLiteral("cards/list.txt"));
    ErrorRecorder errors;
    TMainForm form([&] { return folder.location(); },
                   FilePath(folder.parent() + QStringLiteral("/journal.sqlite")));
    QCOMPARE(errors.texts().size(), 1);
    const std::optional<JournalEntry> draft = ReadingDraft::parse(kDraft);
    QVERIFY(draft);
    form.RestoreDraft(draft);
    QCOMPARE(form.CurrentDraft(), draft);
    QCOMPARE(Controls(form).TabSheet6->Shown().cards(), QList<int>{});
}

// A draft of the big tableau is no spread page's: the page shows nothing of it, and the window
// gives it back as it came, to be written again at close.
void ReadingDraftTest::aDraftThePageDoesNotLayIsKeptAsItCame()
{
    const std::optional<JournalEntry> draft =
        ReadingDraft::parse(QByteArray(kDraft).replace("line-5", "tableau-9x4"));
    QVERIFY(draft);
    FormFixture fixture(PageId::Spread);
    fixture.form.RestoreDraft(draft);
    SpreadPage *page = Controls(fixture.form).TabSheet6;
    QCOMPARE(page->Shown().cards(), QList<int>{});
    QCOMPARE(Controls::find<TEdit>(fixture.form, "questionEdit")->Text(), QString());
    QCOMPARE(fixture.form.CurrentDraft(), draft);
    QCOMPARE(fixture.errors.take(), QStringList{});
}

void ReadingDraftTest::whatLiesAtThePath_data()
{
    QTest::addColumn<Thing>("thing");
    QTest::addColumn<bool>("throughLink");
    QTest::addColumn<QByteArray>("content"); // a regular file's
    QTest::addColumn<bool>("isDraft");
    QTest::newRow("nothing") << Thing::Nothing << false << QByteArray() << false;
    QTest::newRow("a draft") << Thing::RegularFile << false << kDraft << true;
    QTest::newRow("a link to a draft") << Thing::RegularFile << true << kDraft << true;
    QTest::newRow("a draft of a kept reading")
        << Thing::RegularFile << false
        << QByteArray("torival draft 1\nlayout=square\ncards=\ndealt=yes\n"
                      "entry=12 5b0e7c1a-3f0d-4c51-9f6e-2d0a8c4b9e11 "
                      "2027-01-04T10:15:00.000+03:00\nquestion=\nnotes:\nЗаметка")
        << true;
    QTest::newRow("notes of the most characters the journal keeps")
        << Thing::RegularFile << false
        << "torival draft 1\nlayout=line-3\ncards=\ndealt=no\nquestion=\nnotes:\n" +
               QStringLiteral("ё").repeated(JournalJson::kMaxNotesLength).toUtf8()
        << true;
    // What is not a draft in every line is none at all.
    const auto broken = [](const char *name, QByteArray from, QByteArray to) {
        QTest::newRow(name) << Thing::RegularFile << false << QByteArray(kDraft).replace(from, to)
                            << false;
    };
    broken("another header", "draft 1", "draft 2");
    broken("a layout this version does not know", "line-5", "spiral-5");
    broken("a card out of the deck", "cards=14 7", "cards=14 37");
    broken("a card laid twice", "cards=14 7", "cards=14 14");
    broken("more cards than places", "cards=14 7", "cards=1 2 3 4 5 6");
    broken("a number that is no card's", "cards=14 7", "cards=14 +7");
    broken("dealt neither yes nor no", "dealt=no", "dealt=0");
    broken("an entry of no id", "dealt=no\n", "dealt=no\nentry=0 abc 2027-01-04T10:15:00Z\n");
    broken("an entry whose uid has a blank", "dealt=no\n",
           "dealt=no\nentry=3 a b 2027-01-04T10:15:00Z\n");
    broken("an entry of no time", "dealt=no\n", "dealt=no\nentry=3 abc вчера\n");
    broken("lines out of order", "layout=line-5\ncards=14 7\n", "cards=14 7\nlayout=line-5\n");
    broken("no notes line", "notes:\n", "");
    broken("line ends of CR LF", "\n", "\r\n");
    broken("a byte that is no UTF-8", "Осторожно", "\xff\xfe");
    broken("neither question nor notes",
           "question=Что ждёт меня в пути?\nnotes:\nЛиса и Змея.\n"
           "Осторожно.",
           "question=\nnotes:\n");
    QTest::newRow("a question longer than the journal takes")
        << Thing::RegularFile << false
        << "torival draft 1\nlayout=line-3\ncards=\ndealt=no\nquestion=" +
               QByteArray(JournalJson::kMaxQuestionLength + 1, 'x') + "\nnotes:\n"
        << false;
    QTest::newRow("garbage") << Thing::RegularFile << false
                             << QByteArray("\x01\x02 GIF89a \xff\xfe\n\n\n", 14) << false;
    QTest::newRow("a draft grown past the bound")
        << Thing::RegularFile << false << kDraft + QByteArray(ReadingDraft::kMaxBytes, '.')
        << false;
    // Made at the path as it runs: a gibibyte of nothing, which takes no room on the disk.
    QTest::newRow("a gibibyte") << Thing::RegularFile << false << QByteArray("sparse") << false;
    const QList<std::pair<const char *, Thing>> others = {{"a FIFO", Thing::Fifo},
                                                          {"a folder", Thing::Folder},
                                                          {"a socket", Thing::Socket},
                                                          {"a device", Thing::Device},
                                                          {"a loop of links", Thing::LinkToItself}};
    for (const auto &[name, thing] : others) {
        QTest::newRow(name) << thing << false << QByteArray() << false;
        if (thing != Thing::LinkToItself) {
            QTest::addRow("a link to %s", name) << thing << true << QByteArray() << false;
        }
    }
}

// Whatever lies at the draft's path: the start reads a draft from a draft file and nothing from
// anything else, at once (a FIFO would hold the test for ever) and reading no more than the
// bound; closing with nothing unsaved removes a file (a link, not what it leads to) and leaves
// anything else; closing with a draft writes a file or a link's file, and leaves anything else.
void ReadingDraftTest::whatLiesAtThePath()
{
    QFETCH(Thing, thing);
    QFETCH(bool, throughLink);
    QFETCH(QByteArray, content);
    QFETCH(bool, isDraft);
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("torival")));
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("dotfiles")));
    const QString path = folder.filePath(QStringLiteral("torival/draft"));
    const QString target = folder.filePath(QStringLiteral("dotfiles/draft"));
    const QString written = throughLink ? target : path;
    const bool laid =
        throughLink ? LaidFiles::layLinkTo(path, target, thing) : LaidFiles::lay(path, thing);
    if (!laid && thing == Thing::Device) {
        QSKIP("a device node can be made only as root");
    }
    QVERIFY(laid);
    if (!content.isEmpty()) {
        QFile file(written);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        if (content == "sparse") {
            QVERIFY(file.resize(qint64(1) << 30));
        } else {
            QCOMPARE(file.write(content), content.size());
        }
    }
    const QStringList before = LaidFiles::describe(folder.path());

    const qint64 start = bytesRead();
    const std::optional<JournalEntry> loaded = ReadingDraft::load(path);
    const qint64 read = bytesRead() - start;
    QVERIFY2(read <= 2 * ReadingDraft::kMaxBytes, qPrintable(QString::number(read)));
    QCOMPARE(loaded.has_value(), isDraft);
    if (isDraft) {
        QCOMPARE(ReadingDraft::text(*loaded), content);
    }

    const bool aFile = thing == Thing::RegularFile;
    ReadingDraft::save(path, std::nullopt);
    QStringList expected = before;
    if (aFile) {
        // The link goes, or the file; a link's file stays as it was.
        const QString name = QStringLiteral("torival/draft");
        expected.removeIf([&](const QString &line) { return line.startsWith(name + u':'); });
    }
    QCOMPARE(LaidFiles::describe(folder.path()), expected);

    if (!aFile && thing != Thing::Nothing) {
        ReadingDraft::save(path, ReadingDraft::parse(kDraft));
        QCOMPARE(LaidFiles::describe(folder.path()), before);
    }
}

QTEST_MAIN(ReadingDraftTest)
#include "tst_readingdraft.moc"
