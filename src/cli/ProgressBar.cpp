#include "cli/ProgressBar.h"

#include <cstdio>

namespace {
constexpr int kWidth = 30;
}

ProgressBar::ProgressBar(const QString &label, QObject *parent) : QObject(parent), m_label(label) {}

void ProgressBar::setFiles(int done, int total)
{
    m_files = done;
    m_totalFiles = total;
    draw();
}

void ProgressBar::setBytes(int done, int total)
{
    m_bytes = done;
    m_totalBytes = total;
    draw();
}

void ProgressBar::draw()
{
    const int filled = m_totalFiles > 0 ? qBound(0, m_files * kWidth / m_totalFiles, kWidth) : 0;
    const int percent = m_totalBytes > 0 ? int(qint64(m_bytes) * 100 / m_totalBytes) : 0;
    const QString line = QStringLiteral("%1 [%2%3] %4/%5 files, file %6%")
                             .arg(m_label)
                             .arg(QString(filled, QLatin1Char('#')))
                             .arg(QString(kWidth - filled, QLatin1Char('.')))
                             .arg(m_files)
                             .arg(qMax(m_totalFiles, 0))
                             .arg(percent, 3);
    if (line == m_lastLine)
        return;
    m_lastLine = line;
    std::fputs(("\r" + line).toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

void ProgressBar::finish(const QString &word)
{
    if (m_lastLine.isEmpty())
        draw();
    std::fputs((QStringLiteral(" ") + word + QStringLiteral("\n")).toLocal8Bit().constData(),
               stderr);
    std::fflush(stderr);
}
