// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// What the program answers on its command line: its help and version without a window, Qt's
// own options passed on to Qt as in any Qt program, anything else refused as a usage error.
#include "app/CommandLine.h"
#include "pages/AboutPage.h"
#include "pages/CardMeaningsPage.h"
#include "pages/IntroductionPage.h"
#include "pages/JournalPage.h"
#include "pages/PairCombinationsPage.h"
#include "pages/SearchPage.h"
#include "pages/SpreadPage.h"
#include "pages/StudyPage.h"
#include "pages/TableauPage.h"
#include "pages/TriadsPage.h"

#include <map>

#include <QRegularExpression>
#include <QtTest>

// Feeds argument lists to CommandLine::answer and checks what comes back: whether to open a
// window, the exit code, the texts for standard output and error, and whether a style was given.
// Each row of answers_data names one of four outcomes, and answers compares the common fields
// first, then the texts that belong to that outcome. helpNamesEveryPage collects the captions from
// the page classes themselves and looks for them in the help, so a renamed tab must be renamed
// there too.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void helpNamesEveryPage();
};

namespace {

enum class Outcome { Window, Help, Version, Refused };

} // namespace

// Lets the test table store and fetch an Outcome. The macro has to stand outside any namespace and
// after the enum it names.
Q_DECLARE_METATYPE(Outcome)

void CommandLineTest::answers_data()
{
    // The arguments in one string, later split at each space, so no row can hold a value with a
    // space in it.
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<Outcome>("outcome");
    // For a refusal, what the message names.
    QTest::addColumn<QString>("named");

    QTest::newRow("nothing") << "" << Outcome::Window << "";
    QTest::newRow("help") << "--help" << Outcome::Help << "";
    QTest::newRow("help, short") << "-h" << Outcome::Help << "";
    QTest::newRow("help, one dash") << "-help" << Outcome::Help << "";
    QTest::newRow("version") << "--version" << Outcome::Version << "";
    QTest::newRow("version, short") << "-v" << Outcome::Version << "";

    // Qt's options, each as Qt reads it: one dash or two, a value in the next argument.
    QTest::newRow("platform") << "-platform offscreen" << Outcome::Window << "";
    QTest::newRow("platform, two dashes") << "--platform offscreen" << Outcome::Window << "";
    QTest::newRow("platform's options") << "-platform xcb:nomitshm" << Outcome::Window << "";
    QTest::newRow("plugin path") << "-platformpluginpath /opt/qt" << Outcome::Window << "";
    QTest::newRow("platform theme") << "-platformtheme gtk3" << Outcome::Window << "";
    QTest::newRow("plugin") << "-plugin evdevtouch" << Outcome::Window << "";
    QTest::newRow("display") << "-display :1" << Outcome::Window << "";
    QTest::newRow("geometry") << "-geometry 800x600+10+10" << Outcome::Window << "";
    QTest::newRow("window geometry") << "--qwindowgeometry +10+10" << Outcome::Window << "";
    QTest::newRow("window title") << "-qwindowtitle Карты" << Outcome::Window << "";
    QTest::newRow("title") << "-title Карты" << Outcome::Window << "";
    QTest::newRow("window icon") << "-qwindowicon /tmp/i.png" << Outcome::Window << "";
    QTest::newRow("style") << "-style fusion" << Outcome::Window << "";
    QTest::newRow("style joined") << "--style=windows" << Outcome::Window << "";
    QTest::newRow("style sheet") << "-stylesheet a.qss" << Outcome::Window << "";
    QTest::newRow("style sheet joined") << "-stylesheet=a.qss" << Outcome::Window << "";
    QTest::newRow("reverse") << "-reverse" << Outcome::Window << "";
    QTest::newRow("session") << "-session 1234" << Outcome::Window << "";
    QTest::newRow("name") << "-name torival2" << Outcome::Window << "";
    QTest::newRow("widget count") << "--widgetcount" << Outcome::Window << "";
    // Each option takes exactly its own value: "offscreen" goes with -platform, and -style brings
    // its value joined.
    QTest::newRow("several") << "-reverse -platform offscreen -style=fusion" << Outcome::Window
                             << "";
    // A value is taken whole, even one that looks like an option.
    QTest::newRow("value like an option") << "-qwindowtitle --help" << Outcome::Window << "";
    // The program's own answers still come without a window.
    QTest::newRow("help among Qt's") << "-platform xcb --help" << Outcome::Help << "";
    QTest::newRow("version after Qt's") << "-reverse -v" << Outcome::Version << "";

    // The quotation marks are part of the expected text, so the message must quote the argument
    // exactly as it was typed.
    QTest::newRow("unknown") << "--colour" << Outcome::Refused << "«--colour»";
    // Only some options take a joined value: -style and -stylesheet do, -platform does not.
    QTest::newRow("joined where Qt takes none")
        << "-platform=offscreen" << Outcome::Refused << "«-platform=offscreen»";
    QTest::newRow("three dashes") << "---reverse" << Outcome::Refused << "«---reverse»";
    // The value would be the next argument, and there is none.
    QTest::newRow("no value") << "-platform" << Outcome::Refused << "«-platform»";
    QTest::newRow("no value after Qt's") << "-reverse -style" << Outcome::Refused << "«-style»";
    QTest::newRow("stray word") << "cards" << Outcome::Refused << "«cards»";
    // -platform takes one value only, which leaves "cards" as a word of its own.
    QTest::newRow("stray word after a value")
        << "-platform offscreen cards" << Outcome::Refused << "«cards»";
    QTest::newRow("short options run together") << "-hv" << Outcome::Refused << "«-hv»";
    // Either alone would be answered. No single argument is at fault, so the row looks for words
    // of the message instead of a quoted option.
    QTest::newRow("help and version") << "--help --version" << Outcome::Refused << "только один";
}

void CommandLineTest::answers()
{
    QFETCH(QString, arguments);
    QFETCH(Outcome, outcome);
    QFETCH(QString, named);
    // The program's own path comes first, as in argv, and must not be taken for a stray word.
    QStringList line{QStringLiteral("/usr/bin/torival")};
    // Splitting an empty string gives a list with one empty string, which would be passed as an
    // argument.
    if (!arguments.isEmpty()) {
        line += arguments.split(u' ');
    }
    const CommandLine::Answer answer = CommandLine::answer(line);

    QCOMPARE(answer.openWindow, outcome == Outcome::Window);
    // A style named on the command line is the user's choice, which the window keeps.
    QCOMPARE(answer.styleGiven,
             arguments.contains(QRegularExpression(QStringLiteral("-style[ =]"))));
    // Help and version count as success, like opening the window; only a refusal returns 2.
    QCOMPARE(answer.exitCode, outcome == Outcome::Refused ? 2 : 0);
    switch (outcome) {
    case Outcome::Window:
        QCOMPARE(answer.out, QString());
        QCOMPARE(answer.err, QString());
        break;
    case Outcome::Help:
        QVERIFY2(answer.out.startsWith(QStringLiteral("Использование: torival ")),
                 qPrintable(answer.out));
        QVERIFY(answer.out.contains(QStringLiteral("--version")));
        // One line tells that Qt's standard options are taken as well.
        QCOMPARE(answer.out.split(u'\n').filter(QStringLiteral("-platform")).size(), 1);
        QCOMPARE(answer.err, QString());
        break;
    case Outcome::Version:
        // The whole output must be one line with three numbers and a line break; further text
        // before or after fails.
        QVERIFY2(QRegularExpression(QStringLiteral("^torival \\d+\\.\\d+\\.\\d+\\n$"))
                     .match(answer.out)
                     .hasMatch(),
                 qPrintable(answer.out));
        QCOMPARE(answer.err, QString());
        break;
    case Outcome::Refused:
        QCOMPARE(answer.out, QString());
        // The refusal goes to the error text alone and begins with the program's name.
        QVERIFY2(answer.err.startsWith(QStringLiteral("torival: ")) && answer.err.contains(named),
                 qPrintable(answer.err));
        QVERIFY(answer.err.endsWith(QStringLiteral("\nСправка: torival --help\n")));
        break;
    }
}

// The help names the window's pages by their tabs' captions, every one of them.
void CommandLineTest::helpNamesEveryPage()
{
    // Keyed by id: emplace ignores an id it already holds, so two pages sharing one would leave
    // the map too small for the count below.
    std::map<PageId, QString> pages;
    // The page type appears in no parameter and cannot be deduced, hence the calls spelled with
    // operator().
    const auto add = [&]<class Page>() { pages.emplace(Page::Id, Page::Caption()); };
    add.operator()<IntroductionPage>();
    add.operator()<CardMeaningsPage>();
    add.operator()<PairCombinationsPage>();
    add.operator()<TriadsPage>();
    add.operator()<SpreadPage>();
    add.operator()<TableauPage>();
    add.operator()<SearchPage>();
    add.operator()<JournalPage>();
    add.operator()<StudyPage>();
    add.operator()<AboutPage>();
    // Every page there is, each once.
    QCOMPARE(pages.size(), size_t(PageId::About) + 1);

    const QString help =
        CommandLine::answer({QStringLiteral("/usr/bin/torival"), QStringLiteral("--help")}).out;
    // The help gives the number of pages in words, so this text has to change with the number of
    // pages.
    QVERIFY2(help.contains(QStringLiteral("десять страниц")), qPrintable(help));
    for (const auto &[id, caption] : pages) {
        // simplified() turns line breaks and runs of spaces into single spaces, so a caption
        // wrapped over two lines of the help is still found.
        QVERIFY2(help.simplified().contains(QStringLiteral("«%1»").arg(caption)),
                 qPrintable(PageIds::key(id) + QStringLiteral(": ") + help));
    }
}

// Runs on a QCoreApplication, so answer() and the captions must work without a display or any
// widget.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
