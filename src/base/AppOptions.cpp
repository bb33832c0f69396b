/*
 * Turns the argument list into option values, stopping at the first option that lacks its value;
 * errorText() then says which one. Unknown arguments are skipped, so Qt's own options pass through
 * unharmed.
 */
#include "base/AppOptions.h"

bool AppOptions::parse(const QStringList &args)
{
    // Index 0 is the program name.
    for (int i = 1; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        QString name = arg;
        QString value;
        bool hasValue = false;
        const int eq = arg.indexOf(QLatin1Char('='));
        // The name is split at the first '=' only. For example, "--store=service=db" gives the
        // name "--store" and the value "service=db". Single-dash arguments are never split.
        if (arg.startsWith(QLatin1String("--")) && eq > 0) {
            name = arg.left(eq);
            value = arg.mid(eq + 1);
            hasValue = true;
        }
        if (name == QLatin1String("--help") || name == QLatin1String("-h")) {
            m_help = true;
            continue;
        }
        if (name == QLatin1String("--version") || name == QLatin1String("-v")) {
            m_version = true;
            continue;
        }
        // Only these three names take a value. Any other argument, such as "-platform xcb", is
        // skipped one word at a time.
        if (name != QLatin1String("--data-dir") && name != QLatin1String("--simulate") &&
            name != QLatin1String("--store"))
            continue;
        // The separate form takes the next argument whatever it is, so "--data-dir --help" uses
        // "--help" as the directory.
        if (!hasValue) {
            if (i + 1 >= args.size()) {
                m_error = name + QStringLiteral(" needs a directory");
                return false;
            }
            value = args.at(++i);
        }
        // Catches "--data-dir=" and an empty following argument alike.
        if (value.isEmpty()) {
            m_error = name + QStringLiteral(" needs a directory");
            return false;
        }
        // A later --data-dir or --store replaces an earlier one, while each --simulate adds
        // another directory.
        if (name == QLatin1String("--data-dir"))
            m_dataDir = value;
        else if (name == QLatin1String("--store"))
            m_store = value;
        else
            m_simulateDirs.append(value);
    }
    return true;
}

QString AppOptions::usage()
{
    return QStringLiteral("Usage: vexa-browser [--data-dir DIR] [--store URI] [--simulate "
                          "DIR]...\n"
                          "  --data-dir DIR   use DIR as the data directory for this run\n"
                          "  --store URI      keep the records on the database server URI "
                          "(postgresql://... or service=NAME) for this run\n"
                          "  --simulate DIR   attach the simulated monitor image DIR "
                          "(repeatable)\n"
                          "  --version        print the version and exit\n"
                          "  --help           print this help and exit\n");
}

QString AppOptions::versionText()
{
    // VEXA_VERSION is a string literal macro joined to the text at compile time.
    return QStringLiteral("vexa-browser " VEXA_VERSION "\n");
}
