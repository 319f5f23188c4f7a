// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <algorithm>
#include <iterator>
#include <span>

namespace {

// Unknown arguments are a usage error, as in other command-line programs.
constexpr int kUsageError = 2;

// Qt's own options, as Qt 6.4 itself reads them: one dash or two, the value in the next
// argument. QApplication takes them out of the command line as it starts.
constexpr const char *kQtOptionsWithValue[] = {
    // QGuiApplication; "geometry", "title" and "icon" are the X11 spellings of the three after
    // "platformtheme".
    "platform", "platformpluginpath", "platformtheme", "qwindowgeometry", "qwindowtitle",
    "qwindowicon", "geometry", "title", "icon", "plugin", "style", "session",
    // QApplication, QCoreApplication
    "stylesheet", "qmljsdebugger",
    // the X11 platform plugin
    "display", "name", "visual"};
// These three take their value after "=" as well; no other option does.
constexpr const char *kQtOptionsWithJoinedValue[] = {"style=", "stylesheet=", "qmljsdebugger="};
constexpr const char *kQtFlags[] = {
    // QGuiApplication
    "reverse", "testability",
    // QApplication (the last two kept for old command lines, doing nothing)
    "widgetcount", "qdevel", "qdebug",
    // the X11 platform plugin
    "nograb", "dograb"};

// The option's name as Qt compares it: "--style" and "-style" are one option, "---style" none.
QString qtOptionName(const QString &argument)
{
    if (!argument.startsWith(u'-')) {
        return {};
    }
    return argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
}

bool isAmong(const QString &name, std::span<const char *const> names)
{
    return std::any_of(names.begin(), names.end(),
                       [&](const char *known) { return name == QLatin1StringView(known); });
}

bool hasJoinedValue(const QString &name)
{
    return std::any_of(
        std::begin(kQtOptionsWithJoinedValue), std::end(kQtOptionsWithJoinedValue),
        [&](const char *prefix) { return name.startsWith(QLatin1StringView(prefix)); });
}

const QCommandLineOption &helpOption()
{
    static const QCommandLineOption option({QStringLiteral("h"), QStringLiteral("help")},
                                           QStringLiteral("показать эту справку и выйти"));
    return option;
}

const QCommandLineOption &versionOption()
{
    static const QCommandLineOption option({QStringLiteral("v"), QStringLiteral("version")},
                                           QStringLiteral("показать версию программы и выйти"));
    return option;
}

// Exactly one of the two options, in any of its spellings ("-h", "--help", "-help").
bool parses(const QStringList &arguments, QCommandLineParser &parser)
{
    parser.addOption(helpOption());
    parser.addOption(versionOption());
    // "-help" reads as "--help", and "-hv" is one unknown word rather than two options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    return parser.parse(arguments) && parser.positionalArguments().isEmpty() &&
           parser.isSet(helpOption()) != parser.isSet(versionOption());
}

QString helpText(const QString &program)
{
    return QStringLiteral("Использование: %1 [параметр] [параметры Qt]\n"
                          "\n"
                          "Справочник по картам Ториваль, гадальной колоде из 36 карт.\n"
                          "В его окне десять страниц: «Знакомство с системой Ториваль»,\n"
                          "«Значения карт», «Парные сочетания карт», «Кармическое значение "
                          "триад»,\n"
                          "«Расклад», «Большой расклад», «Поиск», «Дневник», «Учёба» и "
                          "«О программе».\n"
                          "Если не задан ни -h, ни -v, открывает окно справочника.\n"
                          "\n"
                          "Параметры:\n"
                          "  -h, --help     %2\n"
                          "  -v, --version  %3\n"
                          "\n"
                          "Принимаются и стандартные параметры Qt: -platform, -style, -reverse "
                          "и другие.\n")
        .arg(program, helpOption().description(), versionOption().description());
}

QString refusal(const QString &program, const QString &reason)
{
    return QStringLiteral("%1: %2\nСправка: %1 --help\n").arg(program, reason);
}

} // namespace

CommandLine::Answer CommandLine::answer(const QStringList &arguments)
{
    Answer answer;
    if (arguments.size() <= 1) {
        return answer;
    }
    const QString program = QFileInfo(arguments.first()).fileName();

    // Qt's options are left for QApplication; what remains is the program's own.
    QStringList own{arguments.first()};
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString name = qtOptionName(arguments.at(i));
        if (isAmong(name, kQtFlags) || hasJoinedValue(name)) {
            answer.styleGiven |= name.startsWith(QStringLiteral("style="));
            continue;
        }
        if (isAmong(name, kQtOptionsWithValue)) {
            if (++i == arguments.size()) {
                answer.openWindow = false;
                answer.exitCode = kUsageError;
                answer.err =
                    refusal(program, QStringLiteral("после параметра «%1» не указано значение")
                                         .arg(arguments.last()));
                return answer;
            }
            answer.styleGiven |= name == QStringLiteral("style");
            continue;
        }
        own << arguments.at(i);
    }
    if (own.size() == 1) {
        return answer;
    }
    answer.openWindow = false;

    QCommandLineParser parser;
    if (parses(own, parser)) {
        answer.out = parser.isSet(helpOption())
                         ? helpText(program)
                         : QStringLiteral("%1 %2\n").arg(program, QStringLiteral(TORIVAL_VERSION));
        return answer;
    }

    // Name the first argument that is not an option of its own; if each is, there are several.
    QString refused = QStringLiteral("задайте только один параметр");
    for (const QString &argument : own.mid(1)) {
        QCommandLineParser alone;
        if (!parses({own.first(), argument}, alone)) {
            refused = argument.startsWith(u'-')
                          ? QStringLiteral("неизвестный параметр «%1»").arg(argument)
                          : QStringLiteral("лишний аргумент «%1»").arg(argument);
            break;
        }
    }
    answer.exitCode = kUsageError;
    answer.err = refusal(program, refused);
    return answer;
}
