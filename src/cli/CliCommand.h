#pragma once

#include <QString>
#include <QStringList>

class QDate;
class QTextStream;
class QTranslator;

// One vexa-cli command. run() gets the arguments after the command name and returns the
// exit status: 0 success, 1 failure (one line on stderr says what failed), 2 usage error,
// 3 imported with records left out (download and import: stderr says how many and why).
// Global options (--data-dir, --simulate) have been applied before run() is called.
class CliCommand
{
public:
    enum Status
    {
        Success = 0,
        Failure = 1,
        UsageError = 2,
        RecordsLeftOut = 3
    };

    virtual ~CliCommand();

    virtual QString name() const = 0;
    // The command and its arguments as the usage text shows them, e.g. "records [--sn SN]".
    virtual QString synopsis() const = 0;
    virtual QString summary() const = 0;
    virtual int run(const QStringList &args) = 0;

protected:
    static QTextStream &out();
    static QTextStream &err();
    // Writes "vexa-cli: <message>" on stderr and returns Failure.
    static int fail(const QString &message);
    // After an import: how many records of sn were not stored for a start time that another
    // record of the same import has (nothing when none).
    static void reportSharedStartTimes(const QString &sn, int records);
    // After an import: how many records of sn could not be read and the files blamed,
    //   "vexa-cli: SN: N records could not be read (damaged file usr.dat); see the log"
    // (nothing when none).
    static void reportUnreadRecords(const QString &sn, int records, const QStringList &files);
    // A field of one tab-separated output line: backslash, tab, CR and LF written as \\, \t,
    // \r and \n, so that a record is one line and its fields are split at real tabs only.
    static QString escapedField(const QString &field);
    // Writes "vexa-cli: <message>" and the command's synopsis on stderr; returns UsageError.
    int usageError(const QString &message) const;
    // Reads "--name VALUE" pairs and positional arguments; false (with *error set) for an
    // unknown option or a missing value.
    static bool parseOptions(const QStringList &args, const QStringList &names,
                             QMap<QString, QString> *options, QStringList *positional,
                             QString *error);
    // Reports speak the configured language, as the desktop program's viewers do: sets the
    // default locale and installs translator (which must outlive the command's output).
    static void useConfiguredLanguage(QTranslator *translator);
    // The same for commands that take options only: a positional argument is an error too.
    static bool parseOptionsOnly(const QStringList &args, const QStringList &names,
                                 QMap<QString, QString> *options, QString *error);
    // For commands on one record: true when positional holds exactly one FLOWID, else false
    // with *error saying what is wrong.
    static bool hasOneFlowId(const QStringList &positional, QString *error);
    // The same for commands on one file: exactly one FILE.
    static bool hasOneFile(const QStringList &positional, QString *error);
    // The days of --from and --to (YYYY-MM-DD each; an option not given leaves its day
    // invalid). False with *error (a usage error) for another form or from after to.
    static bool parseDays(const QMap<QString, QString> &options, QDate *from, QDate *to,
                          QString *error);
};
