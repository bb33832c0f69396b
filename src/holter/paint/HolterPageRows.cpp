/*
 * Lays out a whole recording's wave pages. pageCount and rows share one rule for minutes per page.
 * Each row is a horizontal band of the content, with a polyline that WaveRowPolyline builds around
 * the band's middle.
 */
#include "holter/paint/HolterPageRows.h"

#include "holter/HolterReport.h"
#include "holter/paint/WaveRowPolyline.h"

int HolterPageRows::pageCount(const HolterReport &report, int rowsPerPage)
{
    // At least one minute per page keeps the division defined for fewer than two rows. For
    // example, 95 minutes at 30 rows (15 per page) give (95 + 14) / 15 = 7 pages.
    const int minutesPerPage = qMax(1, rowsPerPage / 2);
    return (report.minuteCount() + minutesPerPage - 1) / minutesPerPage;
}

QVector<HolterPageRows::Row> HolterPageRows::rows(const HolterReport &report, int page,
                                                  int rowsPerPage, const QRect &content)
{
    QVector<Row> result;
    if (page < 1 || rowsPerPage < 2 || content.isEmpty())
        return result;
    const qint64 total = qint64(report.samples().size());
    const int minutesPerPage = rowsPerPage / 2;
    const double rowHeight = double(content.height()) / rowsPerPage;
    const double scale = rowHeight * 0.5 / HolterReport::UnitsPerMv;
    for (int r = 0; r < rowsPerPage; ++r) {
        const int minute = (page - 1) * minutesPerPage + r / 2;
        const qint64 first =
            qint64(minute) * HolterReport::SamplesPerMinute + qint64(r % 2) * SamplesPerRow;
        // Checked only on a minute's first row, because its second row is reached only after the
        // first row passed this check.
        if (r % 2 == 0 &&
            (minute >= report.minuteCount() || total - first < HolterReport::SamplesPerMinute))
            break;
        Row row;
        row.minute = minute;
        row.firstOfMinute = r % 2 == 0;
        const int top = content.top() + int(r * rowHeight);
        // Each band ends one pixel above where the next one starts, so rows laid out from
        // fractional heights never overlap.
        const int bottom = content.top() + int((r + 1) * rowHeight) - 1;
        row.area = QRect(QPoint(content.left(), top), QPoint(content.right(), bottom));
        row.line = WaveRowPolyline::build(report.samples(), first, SamplesPerRow, row.area,
                                          content.top() + (r + 0.5) * rowHeight, scale);
        result.append(row);
    }
    return result;
}
