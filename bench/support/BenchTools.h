#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QString>

#include <algorithm>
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
#endif

} // namespace bench
