// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// The journal page as a reader uses it: the readings kept, the newest first, found by their
// words in any form, opened, deleted and put back, copied to a file and merged into another
// journal; what it shows for every journal it cannot read or write, leaving that file as it is
// until the reader agrees to set it aside; the chart of the cards that came, for each period;
// the card of the day, the same all day, kept as an entry of its own.
#include "support/Contrast.h"
#include "support/FormFixture.h"
#include "support/LaidFiles.h"
#include "support/UserInput.h"

#include "app/Desktop.h"
#include "core/FilePath.h"
#include "journal/DayCard.h"
#include "journal/Journal.h"
#include "journal/JournalDatabase.h"
#include "pages/JournalPage.h"
#include "reading/SpreadReading.h"
#include "toolkit/TBarChart.h"
#include "toolkit/TButton.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TEdit.h"
#include "toolkit/TImage.h"
#include "toolkit/TLabel.h"
#include "toolkit/TListBox.h"
#include "toolkit/TPageControl.h"
#include "toolkit/TStaticText.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFocusFrame>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <numeric>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QTimeZone kMoscow(3 * 3600);

QDateTime on(int year, int month, int day, int hour = 10)
{
    return QDateTime(QDate(year, month, day), QTime(hour, 15), kMoscow);
}

JournalEntry reading(const QString &layout, QList<int> cards, bool dealt, const QString &question,
                     const QString &notes)
{
    JournalEntry entry;
    entry.layout = layout;
    entry.cards = std::move(cards);
    entry.dealt = dealt;
    entry.question = question;
    entry.notes = notes;
    return entry;
}

JournalEntry dayCard(int card, const QString &notes)
{
    JournalEntry entry = reading(QStringLiteral("day"), {card}, true, QString(), notes);
    entry.kind = JournalEntry::Kind::DayCard;
    return entry;
}

int numberOf(const QString &name)
{
    for (int card = 1; card <= kCardCount; ++card) {
        if (cardName(card) == name) {
            return card;
        }
    }
    return 0;
}

TBarChart::Bar bar(const char16_t *name, int value)
{
    return {QString::fromUtf16(name), value};
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A statement run on a database file directly, as another program would.
void run(const QString &path, const char *sql)
{
    sqlite3 *db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// The journal the window keeps, opened beside it as another copy of the program would.
struct Beside {
    explicit Beside(const QString &path) : database(FilePath(path)), journal(database) {}
    JournalDatabase database;
    Journal journal;
};

// The window with the journal page's controls, its clock stopped at `now`.
struct JournalWindow {
    explicit JournalWindow(const QDateTime &now = on(2027, 1, 6, 12))
        : fixture(PageId::Introduction), time(now)
    {
        page = Controls::find<JournalPage>(fixture.form, "TabSheet8");
        page->CurrentTime = [this] { return time; };
        page->AskConsent = [this](const QString &question) {
            questions << question;
            return consent;
        };
        filter = find<TEdit>("journalFilter");
        list = find<TListBox>("journalList");
        count = find<TLabel>("journalCount");
        message = find<TStaticText>("journalMessage");
        moveAside = find<TButton>("moveAsideButton");
        open = find<TButton>("openEntryButton");
        remove = find<TButton>("deleteEntryButton");
        undo = find<TButton>("undoDeleteButton");
        exportButton = find<TButton>("journalExportButton");
        importButton = find<TButton>("journalImportButton");
        state = find<TLabel>("journalState");
        dayCaption = find<TLabel>("dayCaption");
        dayImage = find<TImage>("dayImage");
        dayName = find<TLabel>("dayName");
        dayWords = find<TStaticText>("dayWords");
        dayNotes = find<TEdit>("dayNotes");
        dayButton = find<TButton>("dayCardButton");
        period = find<TComboBox>("chartPeriod");
        chart = find<TBarChart>("cardChart");
    }

    template <class Control> Control *find(const char *name) const
    {
        Control *control = Controls::find<Control>(fixture.form, name);
        if (!control) {
            qFatal("no control %s", name);
        }
        return control;
    }

    QString journalPath() const
    {
        return fixture.folder.parent() + QStringLiteral("/data/journal.sqlite");
    }
    // Saves entries into the window's journal, one a day from `first` on, the last the newest.
    QList<JournalEntry> keep(const QList<JournalEntry> &entries, const QDateTime &first) const
    {
        Beside beside(journalPath());
        QList<JournalEntry> kept;
        for (qsizetype i = 0; i < entries.size(); ++i) {
            kept.prepend(beside.journal.save(entries.at(i), first.addDays(i)));
        }
        return kept;
    }
    // Brings the journal page to the front, as Alt+8 does, reading the journal afresh.
    void show()
    {
        fixture.form.ShowPage(PageId::Introduction);
        fixture.form.ShowPage(PageId::Journal);
    }
    QStringList titles() const
    {
        QStringList shown;
        for (int i = 0; i < list->Count(); ++i) {
            shown << list->Title(i);
        }
        return shown;
    }

    FormFixture fixture;
    QDateTime time;
    bool consent = false;
    QStringList questions;
    JournalPage *page;
    TEdit *filter;
    TListBox *list;
    TLabel *count;
    TStaticText *message;
    TButton *moveAside;
    TButton *open;
    TButton *remove;
    TButton *undo;
    TButton *exportButton;
    TButton *importButton;
    TLabel *state;
    TLabel *dayCaption;
    TImage *dayImage;
    TLabel *dayName;
    TStaticText *dayWords;
    TEdit *dayNotes;
    TButton *dayButton;
    TComboBox *period;
    TBarChart *chart;
};

// Three readings: a line laid from a real deck, a square dealt, a card of the day.
const QList<JournalEntry> kReadings{
    reading(QStringLiteral("line-3"), {18, 4, 2}, false,
            QStringLiteral("Будут ли деньги на ремонт?"),
            QStringLiteral("Собака рядом с Домом — поддержка близких.")),
    reading(QStringLiteral("square"), {3, 1, 18, 24, 32, 5, 7, 9, 11}, true,
            QStringLiteral("Как сложится поездка к морю?"), QString()),
    dayCard(25, QStringLiteral("Подпишу договор после обеда.")),
};

const QStringList kTitles{QStringLiteral("4 января 2027, Карта дня"),
                          QStringLiteral("3 января 2027, Квадрат 3×3"),
                          QStringLiteral("2 января 2027, Линия из 3 карт")};

// What a file laid at the journal's path is, to compare before and after.
QString described(const QString &path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) {
        return QStringLiteral("nothing");
    }
    if (S_ISREG(info.st_mode)) {
        return QStringLiteral("file ") + QString::fromLatin1(contents(path).toHex());
    }
    return QStringLiteral("kind %1").arg(info.st_mode & S_IFMT);
}

} // namespace

class JournalPageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void listsTheReadingsNewestFirst();
    void showsWhatChangedWhileBehind();
    void filterFindsWordsInAnyForm_data();
    void filterFindsWordsInAnyForm();
    void enterDoubleClickAndTheButtonOpenAnEntry();
    void deletedEntriesComeBackWithCtrlZ();
    void copyAndMergeIntoAnEmptyJournal();
    void addingRefusesWhatIsNoCopy_data();
    void addingRefusesWhatIsNoCopy();
    void journalsThatCannotBeUsed_data();
    void journalsThatCannotBeUsed();
    void refusedWritesLeaveThePageAsItWas();
    void chartCountsEachPeriod();
    void cardOfTheDay();
    void laidOutAtEveryZoom_data();
    void laidOutAtEveryZoom();
};

void JournalPageTest::initTestCase()
{
    // The program's own style and colours, which the chart's contrast is judged in.
    Desktop::prepare();
}

void JournalPageTest::listsTheReadingsNewestFirst()
{
    JournalWindow window;
    const QList<JournalEntry> kept = window.keep(kReadings, on(2027, 1, 2));
    // Nothing is opened before the page comes to the front.
    QCOMPARE(window.fixture.form.JournalFile().state(), JournalDatabase::State::Closed);
    window.show();
    QCOMPARE(window.titles(), kTitles);
    QCOMPARE(window.list->ItemText(0), QStringLiteral("Кольцо — Подпишу договор после обеда."));
    QCOMPARE(window.list->ItemText(1),
             QStringLiteral("Как сложится поездка к морю? — Корабль, Всадник, Собака, Сердце, …"));
    QCOMPARE(window.list->ItemText(2),
             QStringLiteral("Будут ли деньги на ремонт? — Собака, Дом, Клевер — Собака рядом с "
                            "Домом — поддержка близких."));
    QCOMPARE(window.count->Caption(), QStringLiteral("Записей: 3"));
    QVERIFY(window.message->isHidden());
    QCOMPARE(window.list->ItemIndex(), 0);

    // A reading saved meanwhile, on the spread page, is there when the page comes back.
    window.keep({reading(QStringLiteral("line-2"), {31, 33}, true, QStringLiteral("Куда идти?"),
                         QString())},
                on(2027, 1, 5));
    window.show();
    QCOMPARE(window.list->Title(0), QStringLiteral("5 января 2027, Линия из 2 карт"));
    QCOMPARE(window.list->ItemText(0), QStringLiteral("Куда идти? — Солнце, Ключ"));
    QCOMPARE(window.count->Caption(), QStringLiteral("Записей: 4"));
    QCOMPARE(window.fixture.errors.take(), QStringList{});
}

// Read once, the journal is read again when the page comes back only if it changed, and then it
// shows the change whoever made it: another copy of the program editing or deleting an entry,
// this window's spread page saving one. The filter and the current entry stay as they were.
void JournalPageTest::showsWhatChangedWhileBehind()
{
    JournalWindow window;
    const QList<JournalEntry> kept = window.keep(kReadings, on(2027, 1, 2));
    window.show();
    UserInput::type(window.filter, QStringLiteral("собака"));
    QCOMPARE(window.titles(), (QStringList{kTitles.at(1), kTitles.at(2)}));
    window.list->SetItemIndex(1);

    // Unchanged, it shows what it showed.
    window.show();
    QCOMPARE(window.titles(), (QStringList{kTitles.at(1), kTitles.at(2)}));
    QCOMPARE(window.list->ItemIndex(), 1);

    // Another copy of the program changes the notes of one entry and deletes another.
    Beside beside(window.journalPath());
    JournalEntry changed = kept.at(2);
    changed.notes = QStringLiteral("Собака сторожит Дом, деньги будут к весне.");
    beside.journal.save(changed, on(2027, 1, 6));
    beside.journal.remove(kept.at(1).id);
    window.show();
    QCOMPARE(window.titles(), QStringList{kTitles.at(2)});
    QCOMPARE(window.list->ItemText(0),
             QStringLiteral("Будут ли деньги на ремонт? Собака сторожит Дом, деньги будут к "
                            "весне. — Собака, Дом, Клевер"));
    QCOMPARE(window.count->Caption(), QStringLiteral("Найдено: 1"));

    // This window's spread page saves a reading with the dog in it.
    window.fixture.form.ShowPage(PageId::Spread);
    UserInput::type(window.find<TEdit>("questionEdit"), QStringLiteral("Вернётся ли собака?"));
    QTest::mouseClick(window.find<TButton>("dealButton"), Qt::LeftButton);
    UserInput::press(QKeyCombination(Qt::CTRL, Qt::Key_S), &window.fixture.form);
    QCOMPARE(window.find<TLabel>("stateLabel")->Caption(), QStringLiteral("Сохранено в дневник"));
    window.fixture.form.ShowPage(PageId::Journal);
    QCOMPARE(window.list->Count(), 2);
    QVERIFY2(window.list->ItemText(0).startsWith(QStringLiteral("Вернётся ли собака?")),
             qPrintable(window.list->ItemText(0)));
    QCOMPARE(window.list->ItemText(1).left(26), QStringLiteral("Будут ли деньги на ремонт?"));
    QCOMPARE(window.fixture.errors.take(), QStringList{});
}

void JournalPageTest::filterFindsWordsInAnyForm_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("marked"); // the first entry's first marked word
    QTest::addColumn<QString>("count");
    QTest::newRow("a word of a question in another form")
        << QStringLiteral("деньгами") << QStringList{kTitles.at(2)} << QStringLiteral("деньги")
        << QStringLiteral("Найдено: 1");
    QTest::newRow("a word of the notes")
        << QStringLiteral("договоре") << QStringList{kTitles.at(0)} << QStringLiteral("договор")
        << QStringLiteral("Найдено: 1");
    // Собака lies in the square and in the line, and the line's notes name her too.
    QTest::newRow("a card's name in another form")
        << QStringLiteral("собаки") << QStringList{kTitles.at(1), kTitles.at(2)} << QString()
        << QStringLiteral("Найдено: 2");
    QTest::newRow("two words of one entry")
        << QStringLiteral("море поездки") << QStringList{kTitles.at(1)} << QStringLiteral("поездка")
        << QStringLiteral("Найдено: 1");
    QTest::newRow("nowhere") << QStringLiteral("вертолёт") << QStringList{} << QString()
                             << QStringLiteral("Ничего не найдено");
    QTest::newRow("blank") << QStringLiteral("  ") << kTitles << QString()
                           << QStringLiteral("Записей: 3");
}

void JournalPageTest::filterFindsWordsInAnyForm()
{
    QFETCH(QString, query);
    QFETCH(QStringList, titles);
    QFETCH(QString, marked);
    QFETCH(QString, count);
    JournalWindow window;
    window.keep(kReadings, on(2027, 1, 2));
    window.show();
    QCOMPARE(QApplication::focusWidget(), window.filter);
    UserInput::type(window.filter, query);
    QCOMPARE(window.titles(), titles);
    QCOMPARE(window.count->Caption(), count);
    if (!marked.isEmpty()) {
        const QList<TListBox::Mark> marks = window.list->Marks(0);
        QVERIFY(!marks.isEmpty());
        QCOMPARE(window.list->ItemText(0).mid(marks.first().start, marks.first().length), marked);
    }
    // The filter stays while the reader is away, and finds what was saved meanwhile.
    window.keep({reading(QStringLiteral("line-2"), {18, 33}, true, QString(), QString())},
                on(2027, 1, 5));
    window.show();
    QCOMPARE(window.filter->Text(), query);
    if (query == QStringLiteral("собаки")) {
        QCOMPARE(window.list->Count(), 3);
    }
    QCOMPARE(window.fixture.errors.take(), QStringList{});
}

void JournalPageTest::enterDoubleClickAndTheButtonOpenAnEntry()
{
    JournalWindow window;
    const QList<JournalEntry> kept = window.keep(kReadings, on(2027, 1, 2));
    QList<JournalEntry> opened;
    const auto toSpread = window.page->OnOpenEntry;
    window.page->OnOpenEntry = [&](const JournalEntry &entry) {
        opened << entry;
        toSpread(entry);
    };
    window.show();

    // Enter in the list.
    window.list->setFocus(Qt::TabFocusReason);
    UserInput::press(QKeyCombination(Qt::Key_Down));
    UserInput::press(QKeyCombination(Qt::Key_Return));
    QCOMPARE(opened, QList<JournalEntry>{kept.at(1)});
    QCOMPARE(window.fixture.ui.ActivePage(), PageId::Spread);

    // A double click; the list is as it was left.
    window.show();
    QCOMPARE(window.list->ItemIndex(), 1);
    const QRect third = window.list->ItemRect(2);
    QTest::mouseClick(window.list->viewport(), Qt::LeftButton, {}, third.center());
    QTest::mouseDClick(window.list->viewport(), Qt::LeftButton, {}, third.center());
    QCOMPARE(opened.size(), 2);
    QCOMPARE(opened.last(), kept.at(2));

    // «Открыть», and Enter in the filter for the first entry it finds.
    window.show();
    QTest::mouseClick(window.open, Qt::LeftButton);
    QCOMPARE(opened.size(), 3);
    QCOMPARE(opened.last(), kept.at(2));
    window.show();
    const int today = window.page->DayCardShown();
    UserInput::type(window.filter, QStringLiteral("договора"));
    UserInput::press(QKeyCombination(Qt::Key_Return));

    // A card of an earlier day opens beside the list, where the reader adds what happened.
    QCOMPARE(opened.size(), 3);
    QCOMPARE(window.fixture.ui.ActivePage(), PageId::Journal);
    QCOMPARE(window.dayCaption->Caption(), QStringLiteral("Карта дня, 4 января 2027"));
    QCOMPARE(window.page->DayCardShown(), 25);
    QCOMPARE(window.dayName->Caption(), cardName(25));
    QCOMPARE(window.dayNotes->Text(), QStringLiteral("Подпишу договор после обеда."));
    QCOMPARE(QApplication::focusWidget(), window.dayNotes);
    UserInput::type(window.dayNotes, QStringLiteral(" Подписала."));
    QTest::mouseClick(window.dayButton, Qt::LeftButton);
    {
        Beside beside(window.journalPath());
        const QList<JournalEntry> entries = beside.journal.entries();
        QCOMPARE(entries.size(), 3);
        QCOMPARE(entries.first().id, kept.at(0).id);
        QCOMPARE(entries.first().created, kept.at(0).created);
        QCOMPARE(entries.first().notes, QStringLiteral("Подпишу договор после обеда. Подписала."));
    }
    QCOMPARE(window.page->DayCardShown(), 25);

    // Brought to the front again, the page shows today's card.
    window.show();
    QCOMPARE(window.dayCaption->Caption(), QStringLiteral("Карта дня"));
    QCOMPARE(window.page->DayCardShown(), today);
    QCOMPARE(window.fixture.errors.take(), QStringList{});
}

void JournalPageTest::deletedEntriesComeBackWithCtrlZ()
{
    JournalWindow window;
    const QList<JournalEntry> kept = window.keep(kReadings, on(2027, 1, 2));
    window.show();
    QVERIFY(!window.undo->isEnabled());
    window.list->setFocus(Qt::TabFocusReason);

    // Two entries deleted with the Delete key, one with the button.
    UserInput::press(QKeyCombination(Qt::Key_Delete));
    QCOMPARE(window.titles(), (QStringList{kTitles.at(1), kTitles.at(2)}));
    QCOMPARE(window.state->Caption(), QStringLiteral("Запись удалена. Вернуть её — Ctrl+Z или "
                                                     "«Вернуть»."));
    QVERIFY(window.undo->isEnabled());
    QCOMPARE(QApplication::focusWidget(), window.list);
    UserInput::press(QKeyCombination(Qt::Key_Delete));
    QTest::mouseClick(window.remove, Qt::LeftButton);
    QCOMPARE(window.list->Count(), 0);
    QVERIFY(!window.remove->isEnabled());
    Beside beside(window.journalPath());
    QCOMPARE(beside.journal.entries(), QList<JournalEntry>{});

    // Ctrl+Z on the page puts back the last deleted, then the one before, each under its id.
    window.list->setFocus(Qt::TabFocusReason);
    UserInput::press(Qt::CTRL | Qt::Key_Z);
    QCOMPARE(window.titles(), QStringList{kTitles.at(2)});
    QCOMPARE(window.state->Caption(), QStringLiteral("Запись возвращена в дневник."));
    UserInput::press(Qt::CTRL | Qt::Key_Z);
    QTest::mouseClick(window.undo, Qt::LeftButton);
    QCOMPARE(window.titles(), kTitles);
    QCOMPARE(beside.journal.entries(), kept);
    QVERIFY(!window.undo->isEnabled());
    // Nothing more to put back.
    window.list->setFocus(Qt::TabFocusReason);
    UserInput::press(Qt::CTRL | Qt::Key_Z);
    QCOMPARE(beside.journal.entries(), kept);

    // In the filter Ctrl+Z undoes the typing, and puts nothing back.
    UserInput::press(QKeyCombination(Qt::Key_Delete));
    window.filter->setFocus(Qt::TabFocusReason);
    UserInput::type(window.filter, QStringLiteral("море"));
    UserInput::press(Qt::CTRL | Qt::Key_Z);
    QCOMPARE(beside.journal.entries().size(), 2);
    QCOMPARE(window.fixture.errors.take(), QStringList{});
}

void JournalPageTest::copyAndMergeIntoAnEmptyJournal()
{
    QTemporaryDir folder;
    const QString named = folder.filePath(QStringLiteral("Копия"));
    QList<JournalEntry> kept;
    {
        JournalWindow window;
        kept = window.keep(kReadings, on(2027, 1, 2));
        window.show();
        QString offered;
        window.page->AskExportPath = [&](const QString &suggested) {
            offered = suggested;
            return named;
        };
        QTest::mouseClick(window.exportButton, Qt::LeftButton);
        QVERIFY(offered.endsWith(QStringLiteral("/Дневник Ториваль.json")));
        QCOMPARE(window.state->Caption(), QStringLiteral("Копия дневника сохранена: Копия.json"));
        // A long name is told with its middle left out, the line whole within the page.
        const QString longName = folder.filePath(
            QStringLiteral("Дневник раскладов на картах Ториваль за весь две тысячи двадцать "
                           "шестой год.json"));
        window.page->AskExportPath = [&](const QString &) { return longName; };
        QTest::mouseClick(window.exportButton, Qt::LeftButton);
        QVERIFY(QFileInfo::exists(longName));
        QCOMPARE(
            window.state->Caption(),
            QStringLiteral("Копия дневника сохранена: Дневник раскладов н…цать шестой год.json"));
        QVERIFY(window.state->fontMetrics().horizontalAdvance(window.state->Caption()) <=
                window.state->width());
        Beside beside(window.journalPath());
        QCOMPARE(contents(named + QStringLiteral(".json")), beside.journal.exportJson());
        QCOMPARE(QFileInfo(named + QStringLiteral(".json")).permissions() &
                     (QFile::ReadGroup | QFile::ReadOther),
                 QFile::Permissions());
        QCOMPARE(window.fixture.errors.take(), QStringList{});
    }

    JournalWindow other;
    other.show();
    QVERIFY(other.message->isVisible());
    QVERIFY(!other.exportButton->isEnabled());
    other.page->AskImportPath = [&] { return named + QStringLiteral(".json"); };
    QTest::mouseClick(other.importButton, Qt::LeftButton);
    QCOMPARE(other.state->Caption(), QStringLiteral("Добавлено: 3, обновлено: 0"));
    QCOMPARE(other.titles(), kTitles);
    QVERIFY(other.message->isHidden());
    Beside beside(other.journalPath());
    QList<JournalEntry> merged = beside.journal.entries();
    QCOMPARE(merged.size(), kept.size());
    for (qsizetype i = 0; i < merged.size(); ++i) {
        // The ids are this journal's own.
        merged[i].id = kept.at(i).id;
        QCOMPARE(merged.at(i), kept.at(i));
    }
    // Again: nothing new.
    QTest::mouseClick(other.importButton, Qt::LeftButton);
    QCOMPARE(other.state->Caption(),
             QStringLiteral("Добавлено: 0, обновлено: 0; уже были в дневнике: 3"));
    QCOMPARE(other.list->Count(), 3);
    // A copy that brings answers of study says how many.
    const QString answers = folder.filePath(QStringLiteral("Ответы.json"));
    QFile file(answers);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"format": "torival-journal", "version": 2, "entries": [], "reviews": [
        {"question": "pair/3-17", "time": "2027-01-04T10:15:00.000+03:00", "grade": 3,
         "elapsedDays": 0, "answerMs": 2300},
        {"question": "name/12", "time": "2027-01-04T10:16:00.000+03:00", "grade": 1,
         "elapsedDays": 0, "answerMs": 900}]})");
    file.close();
    other.page->AskImportPath = [&] { return answers; };
    QTest::mouseClick(other.importButton, Qt::LeftButton);
    QCOMPARE(other.state->Caption(),
             QStringLiteral("Добавлено: 0, обновлено: 0; ответов учёбы: 2"));
    QTest::mouseClick(other.importButton, Qt::LeftButton);
    QCOMPARE(other.state->Caption(), QStringLiteral("Добавлено: 0, обновлено: 0"));
    QCOMPARE(other.fixture.errors.take(), QStringList{});
}

void JournalPageTest::addingRefusesWhatIsNoCopy_data()
{
    QTest::addColumn<QString>("lay"); // what lies at the path the reader names
    QTest::addColumn<QString>("error");
    QTest::newRow("a FIFO") << "fifo"
                            << "Not a regular file";
    // Opened as a file is, and refused as a folder by the system.
    QTest::newRow("a folder") << "folder" << QString::fromLocal8Bit(std::strerror(EISDIR));
    QTest::newRow("beyond the bound") << "huge"
                                      << "больше, чем бывает копия дневника (64 МБ)";
    QTest::newRow("not JSON") << "text"
                              << "";
}

void JournalPageTest::addingRefusesWhatIsNoCopy()
{
    QFETCH(QString, lay);
    QFETCH(QString, error);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("копия.json"));
    if (lay == u"fifo") {
        QVERIFY(LaidFiles::lay(path, LaidFiles::Thing::Fifo));
    } else if (lay == u"folder") {
        QVERIFY(LaidFiles::lay(path, LaidFiles::Thing::Folder));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Мой дневник, записанный от руки.\n");
        // A file one byte beyond the bound, made without taking its room on the disk.
        if (lay == u"huge") {
            QVERIFY(file.resize(64 * 1024 * 1024 + 1));
        }
    }
    JournalWindow window;
    window.show();
    window.page->AskImportPath = [&] { return path; };
    QTest::mouseClick(window.importButton, Qt::LeftButton);
    const QStringList errors = window.fixture.errors.take();
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains(error), qPrintable(errors.first()));
    // No journal was made, and the page says what it said before.
    QVERIFY(!QFileInfo::exists(window.journalPath()));
    QCOMPARE(window.state->Caption(), QString());
    QCOMPARE(window.list->Count(), 0);
}

void JournalPageTest::journalsThatCannotBeUsed_data()
{
    QTest::addColumn<QString>("lay");
    QTest::addColumn<JournalDatabase::State>("state");
    QTest::addColumn<QString>("says");
    QTest::addColumn<int>("entries");
    QTest::newRow("a damaged file")
        << "damaged" << JournalDatabase::State::Unusable << "не открывается" << 0;
    QTest::newRow("another program's database")
        << "foreign" << JournalDatabase::State::Unusable << "не дневник этой программы" << 0;
    QTest::newRow("a FIFO") << "fifo" << JournalDatabase::State::Unusable << "лежит не файл" << 0;
    QTest::newRow("a folder") << "folder" << JournalDatabase::State::Unusable << "лежит не файл"
                              << 0;
    QTest::newRow("a newer version's journal")
        << "newer" << JournalDatabase::State::ReadOnly << "более новой версией" << 1;
}

void JournalPageTest::journalsThatCannotBeUsed()
{
    QFETCH(QString, lay);
    QFETCH(JournalDatabase::State, state);
    QFETCH(QString, says);
    QFETCH(int, entries);
    JournalWindow window;
    const QString path = window.journalPath();
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    if (lay == u"damaged") {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\x7f'));
    } else if (lay == u"foreign") {
        run(path, "CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('x')");
    } else if (lay == u"fifo") {
        QVERIFY(LaidFiles::lay(path, LaidFiles::Thing::Fifo));
    } else if (lay == u"folder") {
        QVERIFY(LaidFiles::lay(path, LaidFiles::Thing::Folder));
    } else {
        window.keep({kReadings.first()}, on(2027, 1, 2));
        run(path, "PRAGMA user_version = 99");
    }
    const QString before = described(path);

    window.show();
    QCOMPARE(window.fixture.form.JournalFile().state(), state);
    QVERIFY(window.message->isVisible());
    QVERIFY2(window.message->Text().contains(says), qPrintable(window.message->Text()));
    QCOMPARE(window.list->Count(), entries);
    // What would write is refused before it is tried; what only reads goes on.
    QVERIFY(!window.importButton->isEnabled());
    QVERIFY(!window.remove->isEnabled());
    QVERIFY(!window.dayButton->isEnabled());
    QCOMPARE(window.exportButton->isEnabled(), entries > 0);
    QCOMPARE(window.open->isEnabled(), entries > 0);
    if (entries > 0) {
        window.list->setFocus(Qt::TabFocusReason);
        UserInput::press(QKeyCombination(Qt::Key_Delete));
        QCOMPARE(window.state->Caption(),
                 QStringLiteral("Дневник открыт только для чтения: запись не удалена."));
        QCOMPARE(window.list->Count(), entries);
    }
    window.show();
    QCOMPARE(described(path), before);
    QCOMPARE(window.fixture.errors.take(), QStringList{});

    // A file that is no journal can be set aside, once the reader agrees; a newer version's is
    // the reader's journal, and stays.
    QCOMPARE(window.moveAside->isVisible(), state == JournalDatabase::State::Unusable);
    if (state != JournalDatabase::State::Unusable) {
        return;
    }
    QTest::mouseClick(window.moveAside, Qt::LeftButton);
    QCOMPARE(window.questions.size(), 1);
    QVERIFY(window.questions.first().contains(QStringLiteral("«journal.sqlite»")));
    QCOMPARE(described(path), before);
    window.consent = true;
    QTest::mouseClick(window.moveAside, Qt::LeftButton);
    QCOMPARE(window.questions.size(), 2);
    QCOMPARE(described(path), QStringLiteral("nothing"));
    const QStringList aside = QDir(QFileInfo(path).path())
                                  .entryList({QStringLiteral("journal.sqlite.damaged-*")},
                                             QDir::AllEntries | QDir::System);
    QCOMPARE(aside.size(), 1);
    QCOMPARE(described(QFileInfo(path).path() + u'/' + aside.first()), before);
    QVERIFY2(window.state->Caption().startsWith(QStringLiteral("Файл отложен как «journal.sqlite."
                                                               "damaged-")),
             qPrintable(window.state->Caption()));
    QVERIFY(window.moveAside->isHidden());
    QVERIFY(window.message->Text().startsWith(QStringLiteral("В дневнике пока нет записей.")));
    // The next save begins a new journal.
    QVERIFY(window.dayButton->isEnabled());
    QTest::mouseClick(window.dayButton, Qt::LeftButton);
    QCOMPARE(window.list->Count(), 1);
    QCOMPARE(window.fixture.form.JournalFile().state(), JournalDatabase::State::Ready);
    QCOMPARE(window.fixture.errors.take(), QStringList{});
}

void JournalPageTest::refusedWritesLeaveThePageAsItWas()
{
    JournalWindow window;
    const QList<JournalEntry> kept = window.keep(kReadings, on(2027, 1, 2));
    window.show();
    // Deleted meanwhile by another copy of the program.
    Beside beside(window.journalPath());
    beside.journal.remove(kept.first().id);
    window.list->setFocus(Qt::TabFocusReason);
    UserInput::press(QKeyCombination(Qt::Key_Delete));
    QCOMPARE(window.fixture.errors.take(),
             QStringList{QStringLiteral("Этой записи уже нет в дневнике.")});
    QCOMPARE(window.titles(), kTitles);
    QVERIFY(!window.undo->isEnabled());
    QCOMPARE(window.state->Caption(), QString());

    // A journal that cannot be made: where its folder should be lies a file.
    JournalWindow empty;
    const QString folder = QFileInfo(empty.journalPath()).path();
    QFile blocking(folder);
    QVERIFY(blocking.open(QIODevice::WriteOnly));
    blocking.close();
    empty.show();
    UserInput::type(empty.dayNotes, QStringLiteral("заметка"));
    QTest::mouseClick(empty.dayButton, Qt::LeftButton);
    QCOMPARE(empty.fixture.errors.take().size(), 1);
    QCOMPARE(empty.list->Count(), 0);
    QCOMPARE(empty.dayNotes->Text(), QStringLiteral("заметка"));
    QCOMPARE(empty.state->Caption(), QString());
    QVERIFY(QFileInfo(folder).isFile());
}

void JournalPageTest::chartCountsEachPeriod()
{
    JournalWindow window(on(2027, 1, 20, 12));
    // Last year, this month and the one before it: January the 5th … 7th.
    window.keep({reading(QStringLiteral("line-3"), {18, 4, 2}, false, QString(), QString())},
                on(2026, 11, 30));
    window.keep({reading(QStringLiteral("line-2"), {18, 33}, true, QString(), QString()),
                 reading(QStringLiteral("line-3"), {33, 18, 5}, true, QString(), QString()),
                 dayCard(33, QString())},
                on(2027, 1, 5));
    window.show();
    Beside beside(window.journalPath());
    const QDateTime fromMonth(QDate(2027, 1, 1), QTime(0, 0));
    const QDateTime fromYear(QDate(2027, 1, 1), QTime(0, 0));
    const struct {
        int period;
        QDateTime from;
        QList<TBarChart::Bar> bars;
    } periods[] = {
        {0,
         {},
         {bar(u"Собака", 3), bar(u"Ключ", 3), bar(u"Клевер", 1), bar(u"Дом", 1),
          bar(u"Дерево", 1)}},
        {1, fromMonth, {bar(u"Ключ", 3), bar(u"Собака", 2), bar(u"Дерево", 1)}},
        {2, fromYear, {bar(u"Ключ", 3), bar(u"Собака", 2), bar(u"Дерево", 1)}},
    };
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(window.chart);
    for (const auto &[period, from, bars] : periods) {
        if (window.period->ItemIndex() != period) {
            UserInput::pickInOpenList(window.period, period);
        }
        QCOMPARE(window.chart->Bars(), bars);
        // As the journal counts them.
        const std::array<int, kCardCount> counts = beside.journal.cardCounts(from, QDateTime());
        int total = 0;
        for (const TBarChart::Bar &bar : window.chart->Bars()) {
            total += bar.value;
            QCOMPARE(bar.value, counts[size_t(numberOf(bar.name) - 1)]);
        }
        QCOMPARE(total, std::accumulate(counts.begin(), counts.end(), 0));

        // A table to a reader: the columns' titles, then a row for each bar.
        QCOMPARE(table->role(), QAccessible::Table);
        QAccessibleTableInterface *cells = table->tableInterface();
        QVERIFY(cells);
        QCOMPARE(cells->columnCount(), 2);
        QCOMPARE(cells->rowCount(), int(bars.size()));
        QCOMPARE(table->child(0)->role(), QAccessible::ColumnHeader);
        QCOMPARE(table->child(0)->text(QAccessible::Name), QStringLiteral("Карта"));
        QCOMPARE(table->child(1)->text(QAccessible::Name), QStringLiteral("Раз"));
        QStringList rows;
        for (int row = 0; row < cells->rowCount(); ++row) {
            QAccessibleInterface *name = cells->cellAt(row, 0);
            QAccessibleInterface *value = cells->cellAt(row, 1);
            QCOMPARE(name->role(), QAccessible::Cell);
            QCOMPARE(name->tableCellInterface()->rowIndex(), row);
            QCOMPARE(
                name->tableCellInterface()->columnHeaderCells().value(0)->text(QAccessible::Name),
                QStringLiteral("Карта"));
            // Where it is drawn, on the screen.
            QVERIFY(
                window.chart->rect().contains(window.chart->mapFromGlobal(name->rect().center())));
            rows << name->text(QAccessible::Name) + QStringLiteral(": ") +
                        value->text(QAccessible::Name);
        }
        QCOMPARE(table->text(QAccessible::Description), rows.join(QStringLiteral(", ")));
        QCOMPARE(table->text(QAccessible::Name),
                 QStringLiteral("Сколько раз приходила каждая карта"));
    }

    // The bars are drawn in the selection's blue on white, the names in black: both stand out.
    const QImage drawn = window.chart->grab().toImage();
    const QRect first = window.chart->BarRect(0);
    const QRgb ground = drawn.pixel(window.chart->width() / 2, window.chart->height() - 4);
    QCOMPARE(drawn.pixel(first.center()), window.chart->palette().color(QPalette::Highlight).rgb());
    QVERIFY(Contrast::ratio(drawn.pixel(first.center()), ground) >= 4.5);
    double darkest = 1;
    const QRect row = window.chart->RowRect(0);
    for (int y = row.top(); y <= row.bottom(); ++y) {
        for (int x = row.left(); x < first.left(); ++x) {
            darkest = std::max(darkest, Contrast::ratio(drawn.pixel(x, y), ground));
        }
    }
    QVERIFY2(darkest >= 4.5, qPrintable(QString::number(darkest)));

    // A period with nothing in it says so, as text too.
    window.time = on(2028, 2, 1);
    window.show();
    UserInput::pickInOpenList(window.period, 1);
    QCOMPARE(window.chart->Bars(), QList<TBarChart::Bar>{});
    QCOMPARE(table->tableInterface()->rowCount(), 0);
    QCOMPARE(table->text(QAccessible::Description),
             QStringLiteral("В этом месяце карт в дневнике ещё нет."));
    QCOMPARE(window.fixture.errors.take(), QStringList{});
}

void JournalPageTest::cardOfTheDay()
{
    constexpr quint64 kSeed = 0x9e3779b97f4a7c15ULL;
    const QDate monday(2027, 1, 4);
    const int card = DayCard::of(monday, kSeed);
    const int next = DayCard::of(monday.addDays(1), kSeed);
    Settings kept;
    {
        JournalWindow window(QDateTime(monday, QTime(0, 5)));
        window.fixture.folder.writeText(
            QStringLiteral("cards/des/%1.txt").arg(card),
            QStringLiteral("Символ\r\nКарта дня.\r\n\r\nКлючевые слова\r\nвести, новости,\r\n"
                           "движение\r\n\r\nОбщее значение\r\n…\r\n"));
        window.fixture.form.RestoreSettings(
            Settings{100, PageId::Introduction, 0, 0, 0, -1, kSeed});
        window.show();
        QCOMPARE(window.page->DayCardShown(), card);
        QCOMPARE(window.dayName->Caption(), cardName(card));
        QCOMPARE(DataFolder::cardIn(window.dayImage->Picture()), card);
        QCOMPARE(window.dayImage->accessibleName(), cardTitle(card));
        QCOMPARE(window.dayWords->Text(), QStringLiteral("вести, новости, движение"));

        // Kept with the reader's note, as a card of the day, dealt.
        UserInput::type(window.dayNotes, QStringLiteral("Жду письма"));
        QTest::mouseClick(window.dayButton, Qt::LeftButton);
        QCOMPARE(window.state->Caption(), QStringLiteral("Карта дня сохранена в дневнике."));
        Beside beside(window.journalPath());
        QList<JournalEntry> entries = beside.journal.entries();
        QCOMPARE(entries.size(), 1);
        const JournalEntry saved = entries.first();
        QCOMPARE(saved.kind, JournalEntry::Kind::DayCard);
        QCOMPARE(saved.layout, QStringLiteral("day"));
        QCOMPARE(saved.cards, QList<int>{card});
        QVERIFY(saved.dealt);
        QCOMPARE(saved.notes, QStringLiteral("Жду письма"));
        QCOMPARE(window.titles(), QStringList{QStringLiteral("4 января 2027, Карта дня")});

        // The same card all day; saved again, the same entry with its new note.
        window.time = QDateTime(monday, QTime(23, 55));
        window.show();
        QCOMPARE(window.page->DayCardShown(), card);
        QCOMPARE(window.dayNotes->Text(), QStringLiteral("Жду письма"));
        UserInput::type(window.dayNotes, QStringLiteral(" от брата"));
        QTest::mouseClick(window.dayButton, Qt::LeftButton);
        entries = beside.journal.entries();
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first().id, saved.id);
        QCOMPARE(entries.first().notes, QStringLiteral("Жду письма от брата"));

        // A new day, a new draw, and a new entry when it is kept.
        window.time = QDateTime(monday.addDays(1), QTime(0, 1));
        window.show();
        QCOMPARE(window.page->DayCardShown(), next);
        QCOMPARE(window.dayNotes->Text(), QString());
        QTest::mouseClick(window.dayButton, Qt::LeftButton);
        QCOMPARE(beside.journal.entries().size(), 2);
        kept = window.fixture.form.CurrentSettings();
        QCOMPARE(kept.daySeed, kSeed);
        QCOMPARE(window.fixture.errors.take(), QStringList{});
    }

    // A reader without a seed gets one the first time the page shows a card of the day, and
    // keeps it: the next window draws the same card.
    quint64 made = 0;
    {
        JournalWindow window(QDateTime(monday, QTime(12, 0)));
        QCOMPARE(window.fixture.form.CurrentSettings().daySeed, quint64(0));
        window.show();
        made = window.fixture.form.CurrentSettings().daySeed;
        QVERIFY(made != 0);
        QCOMPARE(window.page->DayCardShown(), DayCard::of(monday, made));
    }
    JournalWindow again(QDateTime(monday, QTime(18, 0)));
    Settings restored;
    restored.daySeed = made;
    again.fixture.form.RestoreSettings(restored);
    again.show();
    QCOMPARE(again.page->DayCardShown(), DayCard::of(monday, made));
    // A card whose picture cannot be read is named all the same, and said once.
    const int today = DayCard::of(monday, made);
    again.fixture.folder.remove(QStringLiteral("cards/img/%1.gif").arg(today));
    again.page->SetDaySeed(made + 1);
    again.page->SetDaySeed(made);
    QCOMPARE(again.fixture.errors.take().size(), 1);
    QCOMPARE(again.dayName->Caption(), cardName(today));
    QVERIFY(again.dayImage->Picture().isNull());
    again.page->SetDaySeed(made + 1);
    again.page->SetDaySeed(made);
    QCOMPARE(again.fixture.errors.take(), QStringList{});
}

void JournalPageTest::laidOutAtEveryZoom_data()
{
    QTest::addColumn<double>("factor");
    for (const int percent : {80, 100, 125, 150, 200}) {
        QTest::addRow("%d %%", percent) << percent / 100.0;
    }
}

// At every zoom each control of the page is whole, within the page and over no other.
void JournalPageTest::laidOutAtEveryZoom()
{
    QFETCH(double, factor);
    JournalWindow window;
    window.keep(kReadings, on(2027, 1, 2));
    // Key words as long as the shipped descriptions' longest, whichever card the day draws.
    for (int card = 1; card <= kCardCount; ++card) {
        window.fixture.folder.writeText(
            QStringLiteral("cards/des/%1.txt").arg(card),
            QStringLiteral("Ключевые слова\r\nвести, новости, движение, быстрота, гость, визит, "
                           "молодой мужчина, начало событий, скоро\r\n"));
    }
    window.fixture.form.SetZoom(factor);
    window.show();
    // Something said on the line under the buttons.
    window.list->setFocus(Qt::TabFocusReason);
    UserInput::press(QKeyCombination(Qt::Key_Delete));
    QApplication::processEvents();
    const QRect page = window.page->rect();
    QList<QWidget *> controls;
    for (QWidget *child : window.page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // The focus frame lies over the page around the control that has the keyboard.
        if (child->isVisible() && !qobject_cast<QFocusFrame *>(child)) {
            controls << child;
        }
    }
    QCOMPARE(controls.size(), 19);
    for (QWidget *control : std::as_const(controls)) {
        const QRect bounds = control->geometry();
        const QSize least = control->minimumSizeHint();
        QVERIFY2(page.contains(bounds) && bounds.width() >= least.width() &&
                     bounds.height() >= least.height(),
                 qPrintable(QStringLiteral("%1: %2,%3 %4x%5 for at least %6x%7")
                                .arg(control->objectName())
                                .arg(bounds.x())
                                .arg(bounds.y())
                                .arg(bounds.width())
                                .arg(bounds.height())
                                .arg(least.width())
                                .arg(least.height())));
        // A text that wraps has the room for all its lines.
        if (control->hasHeightForWidth()) {
            QVERIFY2(bounds.height() >= control->heightForWidth(bounds.width()),
                     qPrintable(QStringLiteral("%1: %2 high for %3")
                                    .arg(control->objectName())
                                    .arg(bounds.height())
                                    .arg(control->heightForWidth(bounds.width()))));
        }
        for (QWidget *other : std::as_const(controls)) {
            QVERIFY2(
                other == control || !bounds.intersects(other->geometry()),
                qPrintable(control->objectName() + QStringLiteral(" and ") + other->objectName()));
        }
    }
    // The chart keeps its rows' room: as many bars at every zoom.
    QVERIFY(window.chart->ShownBars() >= 8);
    QCOMPARE(window.fixture.errors.take(), QStringList{});
}

QTEST_MAIN(JournalPageTest)
#include "tst_journalpage.moc"
