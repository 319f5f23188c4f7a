// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// What the window remembers from one run to the next: the settings file's values, checked as
// they are read, and a second window taking up what the first showed, without an error box for
// a pick whose files are gone.
#include "support/FormFixture.h"
#include "support/LaidFiles.h"
#include "support/UserInput.h"

#include "app/Settings.h"
#include "toolkit/TCheckBox.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TImage.h"
#include "toolkit/TLabel.h"
#include "toolkit/TMemo.h"
#include "toolkit/TPageControl.h"
#include "toolkit/TStaticText.h"

#include "core/IniFile.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using LaidFiles::Thing;

Q_DECLARE_METATYPE(Settings)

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

// A file as Qt's own settings class writes it: the form of earlier versions' settings files.
QByteArray writtenByQSettings(const std::function<void(QSettings &)> &fill)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("torival.conf"));
    {
        QSettings settings(path, QSettings::IniFormat);
        fill(settings);
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("QSettings wrote no file");
    }
    return file.readAll();
}

// A value of Qt's own typed form: a list holding a list holding … `depth` deep. Qt's settings
// class reads it by recursion, one level a frame.
QByteArray nestedTypedValue(int depth)
{
    return "@Variant(" + QByteArray("\\0\\0\\0\\x9\\0\\0\\0\\x1").repeated(depth) + ")";
}

const Settings kSession{150, PageId::Triads, 14, 4, 18, 27};
const QByteArray kSessionFile =
    "[cards]\ncard=14\n\n[pairs]\nfirst=4\nsecond=18\n\n[triads]\nrow=27\n\n"
    "[window]\npage=triads\nzoom=150\n";

} // namespace

class SettingsTest : public QObject {
    Q_OBJECT

private slots:
    void firstStart();
    void savedAndReadBack();
    void valuesOutOfRangeAreLeftAtTheirDefault_data();
    void valuesOutOfRangeAreLeftAtTheirDefault();
    void daySeedIsKeptWhole_data();
    void daySeedIsKeptWhole();
    void aSecondWindowShowsWhatTheFirstShowed();
    void picksWhoseFilesAreGoneAreNotRestored();
    void afterAFailedStartOnlyTheZoom();
    void pagesMadeLaterTakeUpTheSettings_data();
    void pagesMadeLaterTakeUpTheSettings();
    void aPageKeptByNumberIsWrittenBackByKey();
    void theFormerFormatBothWays();
    void whatLiesAtThePath_data();
    void whatLiesAtThePath();

private:
    QTemporaryDir m_config;
    QString file() const { return m_config.filePath(QStringLiteral("torival/torival.conf")); }
};

void SettingsTest::firstStart()
{
    QCOMPARE(Settings::load(file()), Settings{});
    QVERIFY(!QFile::exists(file()));
    FormFixture fixture(PageId::Introduction);
    fixture.form.RestoreSettings(Settings::load(file()));
    QCOMPARE(fixture.ui.ActivePage(), PageId::Introduction);
    QCOMPARE(fixture.form.ZoomFactor(), 1.0);
    QCOMPARE(fixture.ui.cards->Text(), QStringLiteral("Выберите карту:"));
    QVERIFY(fixture.ui.karta->Picture().isNull());
    QCOMPARE(fixture.errors.texts(), QStringList{});
    // Reading made nothing.
    QVERIFY(QDir(m_config.path()).isEmpty());
}

void SettingsTest::savedAndReadBack()
{
    const Settings session{150, PageId::Triads, 14, 4, 18, 27, 0, 28};
    session.save(file());
    QCOMPARE(Settings::load(file()), session);
    // The page by its key, which stays when pages are added.
    QFile saved(file());
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray text = saved.readAll();
    QVERIFY(text.contains("page=triads"));
    QVERIFY(text.contains("[tableau]\nquerent=28\n"));
    // What the study page asks and how, each value in its range or left at its default.
    Settings studying;
    studying.studyTopics = 0b101000;
    studying.studyCard = 17;
    studying.studyNewPerDay = 30;
    studying.studyReviewsPerDay = 500;
    studying.studyRecall = true;
    const QString study = m_config.filePath(QStringLiteral("study/torival.conf"));
    studying.save(study);
    QCOMPARE(Settings::load(study), studying);
    for (const QByteArray &odd : {QByteArray("[study]\ntopics=64\ncard=37\nnew=-1\nanswer=1\n"),
                                  QByteArray("[study]\ntopics=x\nreviews=0\nanswer=Recall\n")}) {
        QFile file(study);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(odd);
        file.close();
        QCOMPARE(Settings::load(study), Settings());
    }
    // Nothing picked is written as nothing.
    const QString other = m_config.filePath(QStringLiteral("other/torival.conf"));
    const Settings nothing{90, PageId::Triads, 0, 0, 0, -1};
    nothing.save(other);
    QCOMPARE(Settings::load(other), nothing);
    QFile written(other);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bare = written.readAll();
    QVERIFY(!bare.contains("card"));
    // The tableau read for a woman, as at the first start.
    QVERIFY(!bare.contains("tableau"));
    // Only the two querents' cards are read.
    for (const QByteArray &value : {QByteArray("27"), QByteArray("30"), QByteArray("man")}) {
        QFile odd(other);
        QVERIFY(odd.open(QIODevice::WriteOnly | QIODevice::Truncate));
        odd.write("[tableau]\nquerent=" + value + "\n");
        odd.close();
        QCOMPARE(Settings::load(other).tableauQuerent, 29);
    }
}

void SettingsTest::valuesOutOfRangeAreLeftAtTheirDefault_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<PageId>("page");
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("triad");
    QTest::newRow("all in range")
        << QByteArray("[window]\nzoom=80\npage=6\n[cards]\ncard=36\n[pairs]\nfirst=28\n"
                      "second=1\n[triads]\nrow=67\n")
        << 80 << PageId::About << 36 << 28 << 1 << 67;
    QTest::newRow("each just out of range")
        << QByteArray("[window]\nzoom=201\npage=7\n[cards]\ncard=0\n[pairs]\nfirst=37\n"
                      "second=2\n[triads]\nrow=68\n")
        << 100 << PageId::Introduction << 0 << 0 << 0 << -1;
    QTest::newRow("words and fractions")
        << QByteArray("[window]\nzoom=large\npage=1.5\n[cards]\ncard=-3\n[pairs]\nfirst=2\n"
                      "second=x\n[triads]\nrow=\n")
        << 100 << PageId::Introduction << 0 << 2 << 0 << -1;
    // Every page by its key; a number as earlier versions wrote it, in the order of the pages
    // then; a key no page has.
    QTest::newRow("the spread by its key")
        << QByteArray("[window]\npage=spread\n") << 100 << PageId::Spread << 0 << 0 << 0 << -1;
    QTest::newRow("the search by its key")
        << QByteArray("[window]\npage=search\n") << 100 << PageId::Search << 0 << 0 << 0 << -1;
    QTest::newRow("the tableau by its key")
        << QByteArray("[window]\npage=tableau\n") << 100 << PageId::Tableau << 0 << 0 << 0 << -1;
    QTest::newRow("the spread by its old number")
        << QByteArray("[window]\npage=4\n") << 100 << PageId::Spread << 0 << 0 << 0 << -1;
    QTest::newRow("the search by its old number")
        << QByteArray("[window]\npage=5\n") << 100 << PageId::Search << 0 << 0 << 0 << -1;
    QTest::newRow("a key no page has") << QByteArray("[window]\npage=Spread\n") << 100
                                       << PageId::Introduction << 0 << 0 << 0 << -1;
    QTest::newRow("not a settings file") << QByteArray("\x01\x02 GIF89a \xff\xfe") << 100
                                         << PageId::Introduction << 0 << 0 << 0 << -1;
}

void SettingsTest::valuesOutOfRangeAreLeftAtTheirDefault()
{
    QFETCH(QByteArray, content);
    // A file of its own for each row.
    const QString path = m_config.filePath(
        QStringLiteral("rows/%1.conf").arg(QString::fromUtf8(QTest::currentDataTag())));
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(content);
    out.close();
    const Settings read = Settings::load(path);
    QTEST(read.zoomPercent, "zoom");
    QTEST(read.page, "page");
    QTEST(read.card, "card");
    QTEST(read.pairFirst, "first");
    QTEST(read.pairSecond, "second");
    QTEST(read.triad, "triad");
}

void SettingsTest::daySeedIsKeptWhole_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<quint64>("seed");
    QTest::newRow("the largest") << QByteArray("18446744073709551615")
                                 << quint64(18446744073709551615ULL);
    QTest::newRow("beyond 32 bits") << QByteArray("4294967296") << quint64(4294967296ULL);
    QTest::newRow("one") << QByteArray("1") << quint64(1);
    QTest::newRow("beyond 64 bits") << QByteArray("18446744073709551616") << quint64(0);
    QTest::newRow("negative") << QByteArray("-1") << quint64(0);
    QTest::newRow("hexadecimal") << QByteArray("0x1f") << quint64(0);
    QTest::newRow("a word") << QByteArray("seed") << quint64(0);
    QTest::newRow("nothing") << QByteArray() << quint64(0);
}

// The seed of the card of the day is a number of 64 bits, read and written whole: a seed cut
// to fewer bits would draw the reader other cards after the first close.
void SettingsTest::daySeedIsKeptWhole()
{
    QFETCH(QByteArray, value);
    QFETCH(quint64, seed);
    const QString path = m_config.filePath(
        QStringLiteral("seeds/%1.conf").arg(QString::fromUtf8(QTest::currentDataTag())));
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write("[journal]\ndayseed=" + value + "\n[window]\nzoom=125\n");
    out.close();
    Settings read = Settings::load(path);
    QCOMPARE(read.daySeed, seed);
    QCOMPARE(read.zoomPercent, 125);

    // Written as it was read; none is not written at all.
    read.save(path);
    QVERIFY(out.open(QIODevice::ReadOnly));
    const QByteArray written = out.readAll();
    out.close();
    QCOMPARE(written.contains("dayseed="), seed != 0);
    if (seed != 0) {
        QVERIFY2(written.startsWith("[journal]\ndayseed=" + QByteArray::number(seed) + "\n"),
                 written.constData());
    }
    QCOMPARE(Settings::load(path), read);
}

void SettingsTest::aSecondWindowShowsWhatTheFirstShowed()
{
    Settings saved;
    {
        FormFixture first(PageId::Cards);
        UserInput::pickInOpenList(first.ui.cards, 14);
        first.ui.PageControl1->SetActivePageIndex(first.ui.PageIndex(PageId::Pairs));
        UserInput::pickInOpenList(first.ui.Sel1, 3);
        UserInput::pickInOpenList(first.ui.Sel2, 17);
        first.ui.PageControl1->SetActivePageIndex(first.ui.PageIndex(PageId::Triads));
        UserInput::pickInOpenList(first.ui.triadasComboBox, 27);
        // The big tableau read for a man.
        first.ui.PageControl1->SetActivePageIndex(first.ui.PageIndex(PageId::Tableau));
        auto *querent = Controls::find<TComboBox>(first.form, "querentComboBox");
        UserInput::pickInOpenList(querent, querent->Items().indexOf(QStringLiteral("Мужчина")));
        // The study page: the pairs of Дом alone, ticked in place of the cards' key words, 15 new
        // questions a day, answered by recalling.
        first.ui.PageControl1->SetActivePageIndex(first.ui.PageIndex(PageId::Study));
        for (const char *topic : {"studyTopic_words", "studyTopic_pair"}) {
            Controls::find<TCheckBox>(first.form, topic)->setFocus(Qt::TabFocusReason);
            UserInput::press(QKeyCombination(Qt::Key_Space));
        }
        UserInput::pickInOpenList(Controls::find<TComboBox>(first.form, "studyCards"), 4);
        UserInput::pickInOpenList(Controls::find<TComboBox>(first.form, "newPerDay"), 3);
        UserInput::pickInOpenList(Controls::find<TComboBox>(first.form, "answerMode"), 1);
        first.ui.PageControl1->SetActivePageIndex(first.ui.PageIndex(PageId::Triads));
        first.form.SetZoom(1.25);
        saved = first.form.CurrentSettings();
        Settings expected{125, PageId::Triads, 14, 4, 18, 27, 0, 28};
        expected.studyTopics = 0b1001;
        expected.studyCard = 4;
        expected.studyNewPerDay = 15;
        expected.studyRecall = true;
        QCOMPARE(saved, expected);
        QCOMPARE(first.errors.texts(), QStringList{});
    }
    saved.save(file());

    FormFixture second(PageId::Introduction);
    second.form.RestoreSettings(Settings::load(file()));
    const Controls &ui = second.ui;
    QCOMPARE(second.form.ZoomFactor(), 1.25);
    QCOMPARE(ui.ActivePage(), PageId::Triads);
    QCOMPARE(ui.cards->ItemIndex(), 14);
    QCOMPARE(ui.cards->Text(), QStringLiteral("14  Лиса"));
    QCOMPARE(ui.cardname->Caption(), QStringLiteral("Лиса"));
    QCOMPARE(ui.Memo1->Text(), DataFolder::descriptionText(14));
    QCOMPARE(DataFolder::cardIn(ui.karta->Picture()), 14);
    QCOMPARE(ui.Sel1->ItemIndex(), 3);
    QCOMPARE(ui.Sel2->ItemIndex(), 17);
    QVERIFY(ui.Sel2->isEnabled());
    QCOMPARE(ui.Sel2->Items().at(3), QStringLiteral("     "));
    QCOMPARE(DataFolder::cardIn(ui.sel1Image->Picture()), 4);
    QCOMPARE(DataFolder::cardIn(ui.sel2Image->Picture()), 18);
    QVERIFY(ui.StaticText1->Text().trimmed().size() > 3);
    QCOMPARE(ui.triadasComboBox->ItemIndex(), 27);
    QCOMPARE(ui.triadasComboBox->Text(), QStringLiteral("Аист+Гора+Звёзды"));
    QCOMPARE(DataFolder::cardIn(ui.tr3Image->Picture()), 16);
    QCOMPARE(Controls::find<TComboBox>(second.form, "querentComboBox")->Text(),
             QStringLiteral("Мужчина"));
    QVERIFY(Controls::find<TCheckBox>(second.form, "studyTopic_pair")->Checked());
    QVERIFY(!Controls::find<TCheckBox>(second.form, "studyTopic_words")->Checked());
    QCOMPARE(Controls::find<TComboBox>(second.form, "studyCards")->Text(), cardEntry(4));
    QCOMPARE(Controls::find<TComboBox>(second.form, "answerMode")->Text(),
             QStringLiteral("вспомнить"));
    QCOMPARE(second.form.CurrentSettings(), saved);
    QCOMPARE(second.errors.texts(), QStringList{});
}

void SettingsTest::picksWhoseFilesAreGoneAreNotRestored()
{
    FormFixture fixture(PageId::Introduction);
    fixture.folder.remove(QStringLiteral("cards/des/14.txt"));
    fixture.folder.remove(QStringLiteral("cards/img/18.gif"));
    fixture.folder.write(QStringLiteral("cards/img/16.gif"), QByteArray("GIF89a, cut short"));
    fixture.form.RestoreSettings(Settings{100, PageId::Cards, 14, 4, 18, 27});
    const Controls &ui = fixture.ui;
    QCOMPARE(fixture.errors.texts(), QStringList{});
    // The card page as at start, though the picture had already been read.
    QCOMPARE(ui.cards->ItemIndex(), -1);
    QCOMPARE(ui.cards->Text(), QStringLiteral("Выберите карту:"));
    QVERIFY(ui.karta->Picture().isNull());
    QCOMPARE(ui.cardname->Caption(), QString());
    // The pair keeps its first card, whose files are there.
    QCOMPARE(ui.Sel1->ItemIndex(), 3);
    QCOMPARE(DataFolder::cardIn(ui.sel1Image->Picture()), 4);
    QCOMPARE(ui.Sel2->ItemIndex(), -1);
    QCOMPARE(ui.Sel2->Text(), QStringLiteral("Выберите вторую карту"));
    QVERIFY(ui.sel2Image->Picture().isNull());
    // The combination as at start, the pictures read before the bad one gone again.
    QCOMPARE(ui.triadasComboBox->ItemIndex(), -1);
    QCOMPARE(ui.triadasComboBox->Text(), QStringLiteral("Выберите сочетание:"));
    QVERIFY(ui.tr1Image->Picture().isNull());
    QCOMPARE(ui.StaticText2->Text(), QString());
    QCOMPARE(fixture.form.CurrentSettings(), (Settings{100, PageId::Cards, 0, 4, 0, -1}));

    // A first card whose picture is gone leaves the pair page as at start.
    FormFixture again(PageId::Introduction);
    again.folder.remove(QStringLiteral("cards/img/4.gif"));
    again.form.RestoreSettings(Settings{100, PageId::Pairs, 0, 4, 18, -1});
    QCOMPARE(again.errors.texts(), QStringList{});
    QCOMPARE(again.ui.Sel1->ItemIndex(), -1);
    QCOMPARE(again.ui.Sel1->Text(), QStringLiteral("Выберите первую карту"));
    QVERIFY(!again.ui.Sel2->isEnabled());
    QCOMPARE(again.ui.Sel2->count(), 0);
    QCOMPARE(again.ui.StaticText1->Text(), QString());
    QCOMPARE(again.ui.ActivePage(), PageId::Pairs);
}

void SettingsTest::afterAFailedStartOnlyTheZoom()
{
    DataFolder folder;
    folder.fillComplete();
    folder.remove(QStringLiteral("cards/list.txt"));
    ErrorRecorder errors;
    TMainForm form([&] { return folder.path(); });
    const Controls ui(form);
    QCOMPARE(errors.texts().size(), 1);
    form.RestoreSettings(Settings{90, PageId::Cards, 14, 4, 18, 27});
    QCOMPARE(form.ZoomFactor(), 0.9);
    // The window opens on the page it was made showing, nothing picked.
    QCOMPARE(ui.ActivePage(), PageId::About);
    QCOMPARE(ui.cards->ItemIndex(), -1);
    QCOMPARE(errors.texts().size(), 1);
}

void SettingsTest::pagesMadeLaterTakeUpTheSettings_data()
{
    QTest::addColumn<Settings>("restored");
    QTest::addColumn<bool>("filesGone");
    QTest::newRow("first start") << Settings{} << false;
    const Settings picks{100, PageId::Introduction, 14, 4, 18, 27, 77, 28, 0b101, 3, 20, 200, true};
    QTest::newRow("picks") << picks << false;
    QTest::newRow("picks whose files are gone") << picks << true;
    Settings strange = picks;
    strange.tableauQuerent = 5;
    strange.studyNewPerDay = 7;
    strange.studyReviewsPerDay = 3;
    strange.studyCard = 99;
    QTest::newRow("values no page takes") << strange << false;
}

// A page is made when first needed: the settings restored before it was made are what it shows
// and what the window writes back, the same as a window whose pages were all there at start.
void SettingsTest::pagesMadeLaterTakeUpTheSettings()
{
    QFETCH(Settings, restored);
    QFETCH(bool, filesGone);
    struct Window {
        explicit Window(bool filesGone)
        {
            if (filesGone) {
                folder.remove(QStringLiteral("cards/des/14.txt"));
                folder.remove(QStringLiteral("cards/img/18.gif"));
            }
        }
        FormFixture::CompleteFolder folder{QByteArrayLiteral("app")};
        TMainForm form{[this] { return folder.location(); },
                       FilePath(folder.parent() + QStringLiteral("/data/journal.sqlite"))};
    };
    ErrorRecorder errors;
    Window lazy(filesGone);
    lazy.form.RestoreSettings(restored);
    QVERIFY(!lazy.form.findChild<QWidget *>(QStringLiteral("TabSheet2")));
    Window made(filesGone);
    const Controls every(made.form);
    made.form.RestoreSettings(restored);
    const Settings expected = made.form.CurrentSettings();
    QCOMPARE(lazy.form.CurrentSettings(), expected);

    // Brought to the front, each page shows what the settings picked.
    lazy.form.ShowPage(PageId::Cards);
    QCOMPARE(Controls::find<TLabel>(lazy.form, "cardname")->Caption(), every.cardname->Caption());
    QCOMPARE(Controls::find<TComboBox>(lazy.form, "Sel2")->Text(), every.Sel2->Text());
    QCOMPARE(Controls::find<TStaticText>(lazy.form, "StaticText2")->Text(),
             every.StaticText2->Text());
    QCOMPARE(Controls::find<TComboBox>(lazy.form, "querentComboBox")->Text(),
             Controls::find<TComboBox>(made.form, "querentComboBox")->Text());
    QCOMPARE(Controls::find<TComboBox>(lazy.form, "studyCards")->Text(),
             Controls::find<TComboBox>(made.form, "studyCards")->Text());
    Settings shown = expected;
    shown.page = PageId::Cards;
    QCOMPARE(lazy.form.CurrentSettings(), shown);
    QCOMPARE(errors.texts(), QStringList{});
}

// A settings file of an earlier version keeps the page by its number: the window opens on that
// page as it stood then, and closing writes the page's key instead.
void SettingsTest::aPageKeptByNumberIsWrittenBackByKey()
{
    QVERIFY(QDir().mkpath(QFileInfo(file()).path()));
    QFile old(file());
    QVERIFY(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
    old.write("[window]\nzoom=100\npage=5\n");
    old.close();

    FormFixture fixture(PageId::Introduction);
    fixture.form.RestoreSettings(Settings::load(file()));
    QCOMPARE(fixture.ui.ActivePage(), PageId::Search);
    fixture.form.CurrentSettings().save(file());
    QVERIFY(old.open(QIODevice::ReadOnly));
    const QByteArray written = old.readAll();
    QVERIFY2(written.contains("page=search"), written.constData());
    QVERIFY(!written.contains("page=5"));
}

// The file is written as Qt's own settings class wrote it in earlier versions, byte for byte,
// and each reads what the other writes.
void SettingsTest::theFormerFormatBothWays()
{
    const QByteArray former = writtenByQSettings([](QSettings &settings) {
        settings.setValue(QStringLiteral("window/zoom"), 150);
        settings.setValue(QStringLiteral("window/page"), QStringLiteral("triads"));
        settings.setValue(QStringLiteral("cards/card"), 14);
        settings.setValue(QStringLiteral("pairs/first"), 4);
        settings.setValue(QStringLiteral("pairs/second"), 18);
        settings.setValue(QStringLiteral("triads/row"), 27);
    });
    QCOMPARE(former, kSessionFile);
    kSession.save(file());
    QFile written(file());
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), former);
    const QSettings reader(file(), QSettings::IniFormat);
    QCOMPARE(reader.value(QStringLiteral("window/zoom")).toInt(), 150);
    QCOMPARE(reader.value(QStringLiteral("window/page")).toString(), QStringLiteral("triads"));
    QCOMPARE(reader.value(QStringLiteral("pairs/second")).toInt(), 18);
    QCOMPARE(reader.value(QStringLiteral("triads/row")).toInt(), 27);
}

// Whatever lies at the settings path, or beside it where Qt's settings class kept its lock: the
// start takes the values of a settings file and the defaults of anything else, without waiting
// (a FIFO would hold the test for ever) and reading a few KiB at most; closing writes a regular
// file or a link's regular target, and leaves anything else as it was.
void SettingsTest::whatLiesAtThePath_data()
{
    QTest::addColumn<Thing>("thing");
    QTest::addColumn<bool>("throughLink");
    QTest::addColumn<QByteArray>("content"); // a regular file's
    QTest::addColumn<Thing>("beside");       // at torival.conf.lock
    QTest::addColumn<Settings>("loaded");
    QTest::addColumn<bool>("saved");
    const Settings defaults;
    QTest::newRow("nothing") << Thing::Nothing << false << QByteArray() << Thing::Nothing
                             << defaults << true;
    QTest::newRow("a settings file")
        << Thing::RegularFile << false << kSessionFile << Thing::Nothing << kSession << true;
    QTest::newRow("a link to a settings file")
        << Thing::RegularFile << true << kSessionFile << Thing::Nothing << kSession << true;
    QTest::newRow("with CR LF") << Thing::RegularFile << false
                                << QByteArray(kSessionFile).replace("\n", "\r\n") << Thing::Nothing
                                << kSession << true;
    // An earlier version's file with typed values: those are left out, the plain ones read.
    QTest::newRow("typed values of the former format")
        << Thing::RegularFile << false << writtenByQSettings([](QSettings &settings) {
               settings.setValue(QStringLiteral("window/zoom"), QVariant::fromValue(QList<int>{1}));
               settings.setValue(QStringLiteral("window/page"), 5);
               settings.setValue(QStringLiteral("cards/card"), 14);
               settings.setValue(QStringLiteral("pairs/first"), QByteArray("4"));
               settings.setValue(QStringLiteral("pairs/second"), 18);
               settings.setValue(QStringLiteral("triads/row"), QStringLiteral("27, 28"));
           })
        << Thing::Nothing << Settings{100, PageId::Search, 14, 0, 0, -1} << true;
    QTest::newRow("a typed value nested a hundred deep")
        << Thing::RegularFile << false
        << "[window]\npage=spread\nzoom=" + nestedTypedValue(100) + "\n"
        << Thing::Nothing << Settings{100, PageId::Spread, 0, 0, 0, -1} << true;
    // 720 KB: Qt's settings class ran out of stack in it at every start.
    QTest::newRow("a typed value nested 40,000 deep")
        << Thing::RegularFile << false
        << "[window]\npage=spread\nzoom=" + nestedTypedValue(40000) + "\n"
        << Thing::Nothing << defaults << true;
    QTest::newRow("a quoted value and a line beyond the bound")
        << Thing::RegularFile << false
        << "[window]\nzoom=\"150\"\npage=spread\n[cards]\ncard=" + QByteArray(200, '0') +
               "14\n[triads]\nrow=27\n"
        << Thing::Nothing << Settings{100, PageId::Spread, 0, 0, 0, 27} << true;
    QTest::newRow("eight MB of keys")
        << Thing::RegularFile << false
        << kSessionFile + QByteArray("k=1\n").repeated(2 * 1024 * 1024) << Thing::Nothing
        << defaults << true;
    // Made at the path as it runs: a gibibyte of nothing, which takes no room on the disk.
    QTest::newRow("a gibibyte") << Thing::RegularFile << false << QByteArray("sparse")
                                << Thing::Nothing << defaults << true;
    const QList<std::pair<const char *, Thing>> others = {{"a FIFO", Thing::Fifo},
                                                          {"a folder", Thing::Folder},
                                                          {"a socket", Thing::Socket},
                                                          {"a device", Thing::Device},
                                                          {"a loop of links", Thing::LinkToItself}};
    for (const auto &[name, thing] : others) {
        QTest::newRow(name) << thing << false << QByteArray() << Thing::Nothing << defaults
                            << false;
        if (thing != Thing::LinkToItself) {
            QTest::addRow("a link to %s", name)
                << thing << true << QByteArray() << Thing::Nothing << defaults << false;
        }
    }
    // Where Qt's settings class kept the lock it waited on for ever.
    QTest::newRow("a folder as the lock")
        << Thing::RegularFile << false << kSessionFile << Thing::Folder << kSession << true;
    QTest::newRow("a FIFO as the lock")
        << Thing::RegularFile << false << kSessionFile << Thing::Fifo << kSession << true;
}

void SettingsTest::whatLiesAtThePath()
{
    QFETCH(Thing, thing);
    QFETCH(bool, throughLink);
    QFETCH(QByteArray, content);
    QFETCH(Thing, beside);
    QFETCH(Settings, loaded);
    QFETCH(bool, saved);
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("torival")));
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("dotfiles")));
    const QString path = folder.filePath(QStringLiteral("torival/torival.conf"));
    const QString target = folder.filePath(QStringLiteral("dotfiles/torival.conf"));
    const QString written = throughLink ? target : path;
    const bool laid =
        (throughLink ? LaidFiles::layLinkTo(path, target, thing) : LaidFiles::lay(path, thing)) &&
        LaidFiles::lay(path + QStringLiteral(".lock"), beside);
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
    QCOMPARE(Settings::load(path), loaded);
    const qint64 read = bytesRead() - start;
    QVERIFY2(read <= 16 * IniFile::kMaxBytes, qPrintable(QString::number(read)));

    kSession.save(path);
    QStringList expected = before;
    if (saved) {
        const QString name = QDir(folder.path()).relativeFilePath(written);
        expected.removeIf([&](const QString &line) { return line.startsWith(name + u':'); });
        // A file the test made keeps its mode; a new one is the user's alone.
        const QString mode = content.isEmpty() ? QStringLiteral("600") : QStringLiteral("640");
        expected << name + QStringLiteral(": file ") + mode + u' ' +
                        QString::fromLatin1(kSessionFile.toPercentEncoding());
        std::sort(expected.begin(), expected.end(), [](const QString &a, const QString &b) {
            return a.section(u':', 0, 0) < b.section(u':', 0, 0);
        });
    }
    QCOMPARE(LaidFiles::describe(folder.path()), expected);
}

QTEST_MAIN(SettingsTest)
#include "tst_settings.moc"
