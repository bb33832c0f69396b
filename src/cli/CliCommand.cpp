/*
 * Shared helpers for every vexa-cli command: the stdout and stderr streams, one-line failure and
 * usage messages, option and date parsing, argument-count checks and escaping of tab-separated
 * output fields. A command's run() typically calls parseOptions or parseOptionsOnly first, then
 * checks its positional arguments with hasOneFile or hasOneFlowId. It ends by returning Success,
 * or the value of fail or usageError, which is already the exit status.
 */
#include "cli/CliCommand.h"

#include "base/ConfigHelper.h"
#include "base/LanguageChoice.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QMap>
#include <QRegularExpression>
#include <QTextStream>
#include <QTranslator>

#include <cstdio>

CliCommand::~CliCommand() = default;

QTextStream &CliCommand::out()
{
    // Each stream is a function-local static made on first use and shared by all commands, so text
    // buffered in it keeps its order across calls.
    static QTextStream stream(stdout);
    return stream;
}

QTextStream &CliCommand::err()
{
    static QTextStream stream(stderr);
    return stream;
}

void CliCommand::useConfiguredLanguage(QTranslator *translator)
{
    const LanguageChoice language(ConfigHelper::instance()->language());
    QLocale::setDefault(language.locale());
    // When the translation file does not load, no translator is installed and the texts stay
    // untranslated; the default locale is set either way.
    if (translator->load(language.translationPath()))
        QCoreApplication::installTranslator(translator);
}

int CliCommand::fail(const QString &message)
{
    // Pending stdout output is flushed first, so it comes out before the error line when both go
    // to one terminal.
    out().flush();
    // One line: a server's message may run over several ("server closed the connection
    // unexpectedly\n\tThis probably means ...").
    static const QRegularExpression lineBreak(QStringLiteral("\\s*[\\r\\n]+\\s*"));
    // The message is trimmed and every run of line breaks with its surrounding blanks becomes one
    // space, e.g. "closed\n\tThis probably" becomes "closed This probably".
    err() << "vexa-cli: " << QString(message).trimmed().replace(lineBreak, QStringLiteral(" "))
          << '\n';
    err().flush();
    return Failure;
}

void CliCommand::reportSharedStartTimes(const QString &sn, int records)
{
    // Zero or a negative count prints nothing.
    if (records <= 0)
        return;
    err() << "vexa-cli: " << sn << ": " << records
          << " records share a start time with another record and were not stored\n";
    err().flush();
}

void CliCommand::reportUnreadRecords(const QString &sn, int records, const QStringList &files)
{
    if (records <= 0)
        return;
    // The word "file" is chosen for exactly one file and "files" otherwise.
    err() << "vexa-cli: " << sn << ": " << records << " records could not be read (damaged "
          << (files.size() == 1 ? "file " : "files ") << files.join(QStringLiteral(", "))
          << "); see the log\n";
    err().flush();
}

int CliCommand::usageError(const QString &message) const
{
    // One line: what is wrong, how the command is used, where the rest is told.
    err() << "vexa-cli: " << message << " (usage: vexa-cli [OPTIONS] " << synopsis()
          << "; vexa-cli --help for more)\n";
    err().flush();
    return UsageError;
}

bool CliCommand::parseOptions(const QStringList &args, const QStringList &names,
                              QMap<QString, QString> *options, QStringList *positional,
                              QString *error)
{
    // A single pass over args: anything not starting with "--" is positional, wherever it stands.
    // E.g. {"--sn=A1", "x", "--sn", "B2"} yields positional {"x"} and options["--sn"] = "B2",
    // because a later insert replaces an earlier value.
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (!arg.startsWith(QLatin1String("--"))) {
            positional->append(arg);
            continue;
        }
        QString name = arg;
        QString value;
        const int eq = arg.indexOf(QLatin1Char('='));
        // Because arg starts with "--", eq is either -1 or at least 2, so a split never yields an
        // empty name.
        if (eq > 0) {
            name = arg.left(eq);
            value = arg.mid(eq + 1);
        }
        // The name is checked after the split, so "--sn=A1" is looked up as "--sn"; a bare "--" is
        // an unknown option.
        if (!names.contains(name)) {
            *error = QStringLiteral("unknown option %1").arg(name);
            return false;
        }
        // Without "=", the next argument is the value whatever it looks like: "--sn --to" gives
        // --sn the value "--to".
        if (eq < 0) {
            if (i + 1 >= args.size()) {
                *error = QStringLiteral("%1 needs a value").arg(name);
                return false;
            }
            value = args.at(++i);
        }
        options->insert(name, value);
    }
    return true;
}

bool CliCommand::parseOptionsOnly(const QStringList &args, const QStringList &names,
                                  QMap<QString, QString> *options, QString *error)
{
    QStringList positional;
    if (!parseOptions(args, names, options, &positional, error))
        return false;
    // Only the first stray argument is named in the error.
    if (!positional.isEmpty()) {
        *error = QStringLiteral("unexpected argument %1").arg(positional.first());
        return false;
    }
    return true;
}

bool CliCommand::hasOneFlowId(const QStringList &positional, QString *error)
{
    if (positional.size() == 1)
        return true;
    *error = positional.isEmpty() ? QStringLiteral("no FLOWID given")
                                  : QStringLiteral("more than one FLOWID given");
    return false;
}

bool CliCommand::hasOneFile(const QStringList &positional, QString *error)
{
    if (positional.size() == 1)
        return true;
    *error = positional.isEmpty() ? QStringLiteral("no FILE given")
                                  : QStringLiteral("more than one FILE given");
    return false;
}

QString CliCommand::escapedField(const QString &field)
{
    QString out;
    // Reserving the input size is a lower bound; each escape adds one character.
    out.reserve(field.size());
    for (const QChar c : field) {
        switch (c.unicode()) {
        // The backslash itself is escaped too, so the mapping can be undone unambiguously: a
        // literal backslash followed by t becomes \\t, while a real tab becomes \t.
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '\t':
            out += QLatin1String("\\t");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        default:
            out += c;
        }
    }
    return out;
}

bool CliCommand::parseDays(const QMap<QString, QString> &options, QDate *from, QDate *to,
                           QString *error)
{
    const QString names[2] = {QStringLiteral("--from"), QStringLiteral("--to")};
    QDate *days[2] = {from, to};
    for (int i = 0; i < 2; ++i) {
        *days[i] = QDate();
        if (!options.contains(names[i]))
            continue;
        const QString text = options.value(names[i]);
        *days[i] = QDate::fromString(text, Qt::ISODate);
        // Requiring exactly ten characters keeps only the YYYY-MM-DD form, whatever else the ISO
        // parser would accept.
        if (!days[i]->isValid() || text.size() != 10) {
            *error = QStringLiteral("%1 takes a date YYYY-MM-DD, not \"%2\"").arg(names[i], text);
            return false;
        }
    }
    // The order is compared only when both days are given; equal days pass.
    if (from->isValid() && to->isValid() && *from > *to) {
        *error = QStringLiteral("--from is later than --to");
        return false;
    }
    return true;
}
