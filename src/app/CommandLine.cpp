// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace {

// Unknown arguments are a usage error, as in other command-line programs.
constexpr int kUsageError = 2;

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
    return QStringLiteral("Использование: %1 [параметр]\n"
                          "\n"
                          "Справочник по картам Ториваль: введение в колоду, значения 36 карт,\n"
                          "значения парных сочетаний и кармическое значение триад.\n"
                          "Без параметров открывает окно справочника.\n"
                          "\n"
                          "Параметры:\n"
                          "  -h, --help     %2\n"
                          "  -v, --version  %3\n")
        .arg(program, helpOption().description(), versionOption().description());
}

} // namespace

CommandLine::Answer CommandLine::answer(const QStringList &arguments)
{
    Answer answer;
    if (arguments.size() <= 1) {
        return answer;
    }
    answer.openWindow = false;
    const QString program = QFileInfo(arguments.first()).fileName();

    QCommandLineParser parser;
    if (parses(arguments, parser)) {
        answer.out = parser.isSet(helpOption())
                         ? helpText(program)
                         : QStringLiteral("%1 %2\n").arg(program, QStringLiteral(TORIVAL_VERSION));
        return answer;
    }

    // Name the first argument that is not an option of its own; if each is, there are several.
    QString refused = QStringLiteral("задайте только один параметр");
    for (const QString &argument : arguments.mid(1)) {
        QCommandLineParser alone;
        if (!parses({arguments.first(), argument}, alone)) {
            refused = argument.startsWith(u'-')
                          ? QStringLiteral("неизвестный параметр «%1»").arg(argument)
                          : QStringLiteral("лишний аргумент «%1»").arg(argument);
            break;
        }
    }
    answer.exitCode = kUsageError;
    answer.err = QStringLiteral("%1: %2\nСправка: %1 --help\n").arg(program, refused);
    return answer;
}
