#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// What vexa-monitor-gen was asked to write. Filled from the command line by parse();
// the generator classes only read it.
struct GeneratorOptions
{
    QString directory;
    int modelCode = 0;
    QString serialNumber;
    int days = 7;
    int recordsPerDay = 4;
    int holterMinutes = 0;
    quint64 seed = 1;
    QDate startDate = QDate(2026, 11, 2);

    // Parses the full argument list (program name first).
    // Returns false with a one-line message in error on a usage error.
    bool parse(const QStringList &arguments, QString *error);
    static QString helpText();
};
