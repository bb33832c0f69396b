/*
 * Command-line entry of the generator: prints help, parses the options, writes the image and
 * reports what was written. Exit status is 0 on success or help, 2 for bad options and 1 when
 * writing fails.
 */
#include "GeneratorOptions.h"
#include "MonitorImageWriter.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // Help is checked before parsing, so it works even among arguments that would not parse.
    if (args.contains(QLatin1String("-h")) || args.contains(QLatin1String("--help"))) {
        std::fputs(qPrintable(GeneratorOptions::helpText()), stdout);
        return 0;
    }
    GeneratorOptions options;
    QString error;
    if (!options.parse(args, &error)) {
        std::fprintf(stderr, "vexa-monitor-gen: %s\n", qPrintable(error));
        std::fputs("Try vexa-monitor-gen --help\n", stderr);
        return 2;
    }
    MonitorImageWriter writer(options);
    if (!writer.write(&error)) {
        std::fprintf(stderr, "vexa-monitor-gen: %s\n", qPrintable(error));
        return 1;
    }
    // Printed only after a successful write, from the writer's counters.
    std::printf("%d records, %d files, %lld bytes in %s\n", writer.recordCount(),
                writer.fileCount(), static_cast<long long>(writer.byteCount()),
                qPrintable(options.directory));
    return 0;
}
