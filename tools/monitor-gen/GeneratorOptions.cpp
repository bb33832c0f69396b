/*
 * Turns the generator's command line into GeneratorOptions and supplies its usage text. parse
 * walks the arguments once, after the program name. Each recognised option takes the next argument
 * through a shared lambda and range-checks it, mostly with toInt. The first bare argument becomes
 * the output directory. Required items are checked only after the loop, so options may come in any
 * order and a repeated option keeps its last value.
 */
#include "GeneratorOptions.h"

#include <QCoreApplication>

namespace {

// Succeeds only if text parses as an integer within [min, max], both ends included. On any failure
// *out is left untouched, so the member keeps its default and the caller reports the error.
bool toInt(const QString &text, int min, int max, int *out)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < min || value > max)
        return false;
    *out = value;
    return true;
}

} // namespace

// The ranges listed here are the bounds parse enforces, so a change to one belongs in the other.
QString GeneratorOptions::helpText()
{
    return QStringLiteral(
        "Usage: vexa-monitor-gen DIR --model CODE --sn SN [options]\n"
        "Writes a realistic monitor image (the files a monitor of that model holds) into DIR.\n"
        "\n"
        "  --model CODE            model code (byte 0 of dev.dat), 0..255\n"
        "  --sn SN                 serial number, 1 to 12 characters\n"
        "  --days N                spread the records over N days (default 7, 1..3650)\n"
        "  --records-per-day K     check records per day over all lists (default 4, 0..1000);\n"
        "                          every list the model supports gets its share, so the\n"
        "                          image holds about N*K records besides the Holter file\n"
        "  --holter-minutes M      also write a Holter recording (\"waveFile\") of M minutes\n"
        "                          (default 0 = none, at most 1440; the model must record\n"
        "                          Holter ECGs)\n"
        "  --seed S                seed of every random choice (default 1); the same\n"
        "                          arguments and seed give the same bytes\n"
        "  --start yyyy-MM-dd      first day of the records (default 2026-11-02)\n"
        "  -h, --help              this text\n");
}

bool GeneratorOptions::parse(const QStringList &arguments, QString *error)
{
    bool haveModel = false;
    bool haveSn = false;
    // Index 0 is the program name and is skipped. An option given twice is accepted, and its
    // second value overwrites the first.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString arg = arguments.at(i);
        // Consumes the following argument by advancing i, so the loop does not visit it again. The
        // value is taken even if it starts with '-': "--sn -7" sets the serial to "-7".
        auto value = [&](QString *out) {
            if (i + 1 >= arguments.size()) {
                *error = QStringLiteral("%1 needs a value").arg(arg);
                return false;
            }
            *out = arguments.at(++i);
            return true;
        };
        QString v;
        if (arg == QLatin1String("--model")) {
            if (!value(&v))
                return false;
            if (!toInt(v, 0, 255, &modelCode)) {
                *error = QStringLiteral("--model must be a number from 0 to 255");
                return false;
            }
            haveModel = true;
        } else if (arg == QLatin1String("--sn")) {
            if (!value(&v))
                return false;
            // Length is counted in Latin-1 bytes, the form later handed to the device block. An
            // empty text and any embedded NUL are refused.
            const QByteArray bytes = v.toLatin1();
            if (v.isEmpty() || bytes.size() > 12 || bytes.contains('\0')) {
                *error = QStringLiteral("--sn must have 1 to 12 characters");
                return false;
            }
            serialNumber = v;
            haveSn = true;
        } else if (arg == QLatin1String("--days")) {
            if (!value(&v))
                return false;
            if (!toInt(v, 1, 3650, &days)) {
                *error = QStringLiteral("--days must be a number from 1 to 3650");
                return false;
            }
        } else if (arg == QLatin1String("--records-per-day")) {
            if (!value(&v))
                return false;
            if (!toInt(v, 0, 1000, &recordsPerDay)) {
                *error = QStringLiteral("--records-per-day must be a number from 0 to 1000");
                return false;
            }
        } else if (arg == QLatin1String("--holter-minutes")) {
            if (!value(&v))
                return false;
            if (!toInt(v, 0, 1440, &holterMinutes)) {
                *error = QStringLiteral("--holter-minutes must be a number from 0 to 1440");
                return false;
            }
        } else if (arg == QLatin1String("--seed")) {
            if (!value(&v))
                return false;
            bool ok = false;
            // Any value in the full unsigned 64-bit range is accepted as a seed.
            seed = v.toULongLong(&ok);
            if (!ok) {
                *error = QStringLiteral("--seed must be a non-negative number");
                return false;
            }
        } else if (arg == QLatin1String("--start")) {
            if (!value(&v))
                return false;
            startDate = QDate::fromString(v, QStringLiteral("yyyy-MM-dd"));
            // fromString returns an invalid date when the text does not match the format or names
            // an impossible day such as 2027-02-30. isValid catches both cases before the year
            // range is checked.
            if (!startDate.isValid() || startDate.year() < 2000 || startDate.year() > 2099) {
                *error = QStringLiteral("--start must be a date yyyy-MM-dd between 2000 and 2099");
                return false;
            }
        } else if (arg.startsWith(QLatin1Char('-'))) {
            *error = QStringLiteral("unknown option %1").arg(arg);
            return false;
        } else if (directory.isEmpty()) {
            directory = arg;
        } else {
            *error = QStringLiteral("unexpected argument %1").arg(arg);
            return false;
        }
    }
    // A missing directory is reported before a missing --model or --sn. Either way parse returns
    // false.
    if (directory.isEmpty()) {
        *error = QStringLiteral("no output directory given");
        return false;
    }
    if (!haveModel || !haveSn) {
        *error = QStringLiteral("--model and --sn are required");
        return false;
    }
    return true;
}
