/*
 * Shows a download's progress on stderr, either as a bar rewritten after a carriage return or as a
 * start line and an end line. setFiles and setBytes store the counts and call draw, which only
 * draws in Redrawn mode; finish closes the output with a word.
 */
#include "cli/ProgressBar.h"

#include <cstdio>
#include <unistd.h>

namespace {
constexpr int kWidth = 30;
}

ProgressBar::ProgressBar(const QString &label, QObject *parent)
    : ProgressBar(label, isatty(fileno(stderr)) ? Redrawn : Lines, parent)
{}

ProgressBar::ProgressBar(const QString &label, Mode mode, QObject *parent)
    : QObject(parent), m_label(label), m_mode(mode)
{
    if (m_mode == Lines)
        put(m_label + QStringLiteral(" started\n"));
}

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
    if (m_mode != Redrawn)
        return;
    // Bar cells are files * 30 / total, clamped to 0..30. With 7 of 20 files this gives 10 '#' and
    // 20 '.'. A zero or negative total shows an empty bar.
    const int filled = m_totalFiles > 0 ? qBound(0, m_files * kWidth / m_totalFiles, kWidth) : 0;
    // The qint64 keeps bytes * 100 from overflowing int. With 512 of 2048 bytes the percentage is
    // 25.
    const int percent = m_totalBytes > 0 ? int(qint64(m_bytes) * 100 / m_totalBytes) : 0;
    const QString line = QStringLiteral("%1 [%2%3] %4/%5 files, file %6%")
                             .arg(m_label)
                             .arg(QString(filled, QLatin1Char('#')))
                             .arg(QString(kWidth - filled, QLatin1Char('.')))
                             .arg(m_files)
                             .arg(qMax(m_totalFiles, 0))
                             .arg(percent, 3);
    // Unchanged text is not written again, so byte updates that leave the percentage the same
    // produce no output.
    if (line == m_lastLine)
        return;
    m_lastLine = line;
    put(QLatin1Char('\r') + line);
}

void ProgressBar::finish(const QString &word)
{
    if (m_mode == Lines) {
        put(QStringLiteral("%1 %2/%3 files %4\n")
                .arg(m_label)
                .arg(m_files)
                .arg(qMax(m_totalFiles, 0))
                .arg(word));
        return;
    }
    // When nothing has been drawn yet, the bar is drawn once so that the word follows a bar.
    if (m_lastLine.isEmpty())
        draw();
    put(QLatin1Char(' ') + word + QLatin1Char('\n'));
}

void ProgressBar::put(const QString &text)
{
    // The flush makes a line without a newline appear at once.
    std::fputs(text.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}
