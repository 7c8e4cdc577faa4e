// What every benchmark program shares: its command line (answering --help,
// refusing what it does not know, exit status 2) and the line that says
// whether a figure met its goal.
#pragma once

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace bench {

constexpr int kExitGoalMissed = 1;
constexpr int kExitUsage = 2;

// Prints why the command line is wrong and the help; ends with kExitUsage.
[[noreturn]] inline void usageError(const QCommandLineParser& parser, const QString& why)
{
    std::fprintf(stderr, "%s: %s\n\n%s", qPrintable(QCoreApplication::applicationName()), qPrintable(why),
                 qPrintable(parser.helpText()));
    std::exit(kExitUsage);
}

// Parses the command line: --help prints the help and ends the program;
// an unknown option, a missing value or an argument the benchmark does not
// take prints why and the help, and ends it with kExitUsage.
inline void parseCommandLine(QCommandLineParser& parser, const QCoreApplication& app)
{
    const QCommandLineOption help = parser.addHelpOption();
    const bool parsed = parser.parse(app.arguments());
    if (parsed && parser.isSet(help)) {
        std::printf("%s", qPrintable(parser.helpText()));
        std::exit(0);
    }
    QString error = parser.errorText();
    if (parsed && !parser.positionalArguments().isEmpty())
        error = QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().first());
    if (!parsed || !error.isEmpty())
        usageError(parser, error);
}

// The value of a numeric option, which must lie in [low, high] (and be a
// whole number when `whole`); anything else is a usage error.
inline double numberOption(const QCommandLineParser& parser, const QCommandLineOption& option, double low,
                           double high, bool whole = false)
{
    const QString text = parser.value(option);
    bool ok = false;
    const double value = whole ? double(text.toLongLong(&ok)) : text.toDouble(&ok);
    if (!ok || value < low || value > high)
        usageError(parser, QStringLiteral("--%1 takes %2 from %3 to %4, not \"%5\"")
                               .arg(option.names().first(), whole ? "a whole number" : "a number")
                               .arg(QString::number(low, 'g', 10), QString::number(high, 'g', 10))
                               .arg(text));
    return value;
}

// Prints "goal: <what>: met" or "... not met"; returns whether it was met.
inline bool reportGoal(const char* what, bool met)
{
    std::printf("goal: %s: %s\n", what, met ? "met" : "not met");
    return met;
}

}  // namespace bench
