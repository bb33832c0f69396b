#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <vector>

// Helpers shared by the benchmarks: timing, medians, and a 24-hour Holter recording written
// by vexa-monitor-gen (the including target defines VEXA_MONITOR_GEN).
namespace bench {

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

template <class F> double timeMs(F &&f)
{
    QElapsedTimer t;
    t.start();
    f();
    return t.nsecsElapsed() / 1e6;
}

#ifdef VEXA_MONITOR_GEN
// Writes a monitor image with a 24-hour Holter recording into dir; the recording's path, or
// an empty string when the generator failed.
inline QString generateHolterDay(const QString &dir)
{
    QProcess gen;
    gen.start(QStringLiteral(VEXA_MONITOR_GEN),
              {dir, QStringLiteral("--model"), QStringLiteral("3"), QStringLiteral("--sn"),
               QStringLiteral("BENCH24H"), QStringLiteral("--days"), QStringLiteral("1"),
               QStringLiteral("--holter-minutes"), QStringLiteral("1440")});
    if (!gen.waitForFinished(600000) || gen.exitCode() != 0)
        return QString();
    return dir + QStringLiteral("/waveFile");
}

// The recording a benchmark measures: the file named by its first argument, or else a 24-hour
// recording written into dir. Empty when the generator failed (said on stderr).
inline QString holterRecording(int argc, char **argv, const QString &dir)
{
    const QString given = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (!given.isEmpty())
        return given;
    std::printf("writing a 24-hour recording with vexa-monitor-gen...\n");
    const QString path = generateHolterDay(dir);
    if (path.isEmpty())
        std::fprintf(stderr, "vexa-monitor-gen failed\n");
    return path;
}
#endif

} // namespace bench
