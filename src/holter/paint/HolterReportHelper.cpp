/*
 * Paints the Holter report: page 0 is the summary built from the shared blocks, and each later
 * page is a wave page of HolterPageRows rows. A wave page has a header with the patient and record
 * date and a page footer. initStyle fixes the rows per page and the page count. It runs again when
 * setRecord takes a record or setRowsPerPage changes the override, so the count follows the
 * recording and the row choice.
 */
#include "holter/paint/HolterReportHelper.h"

#include "base/ConfigHelper.h"
#include "base/LocaleFormats.h"
#include "holter/HolterReport.h"
#include "holter/paint/HolterPageRows.h"
#include "records/CheckUser.h"

#include <QPainter>

namespace {

constexpr double HeaderHeight = 8.0; // mm
constexpr double FooterHeight = 8.0; // mm
constexpr double TimeGutter = 12.5;  // mm left of the rows for the minute times

} // namespace

HolterReportHelper::HolterReportHelper(QObject *parent) : HolterReportBase(parent) {}

void HolterReportHelper::initStyle()
{
    const int rows =
        m_rowsOverride ? m_rowsOverride : ConfigHelper::instance()->totalLinesPerPage();
    // Any value other than 60 falls back to 30 rows.
    m_rowsPerPage = rows == 60 ? 60 : 30;
    const int wavePages =
        m_data.report ? HolterPageRows::pageCount(*m_data.report, m_rowsPerPage) : 0;
    // One summary page plus the wave pages: 95 minutes at 60 rows (30 per page) give 4 wave pages
    // and 5 pages in all.
    setPageCount(wavePages + 1);
    HolterReportBase::initStyle();
    m_wavePen = QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

void HolterReportHelper::setRowsPerPage(int rows)
{
    // Recounts the pages at once, so wavePageCount and the footer's total follow the new row
    // count.
    m_rowsOverride = rows;
    initStyle();
}

void HolterReportHelper::paintPage(const QRectF &pageRect, int pageIndex)
{
    if (!m_painter || !m_data.report)
        return;
    m_painter->save();
    m_painter->fillRect(pageRect, Qt::white);
    const QRectF content = contentRect(pageRect);
    // For wave pages, pageIndex serves directly as the 1-based page number that HolterPageRows
    // expects.
    if (pageIndex == 0)
        paintSummary(content);
    else
        paintWavePage(pageRect, content, pageIndex);
    m_painter->restore();
}

void HolterReportHelper::paintSummary(const QRectF &content)
{
    const HolterReport &r = *m_data.report;
    const LocaleFormats formats;
    double y = drawTitle(content, QStringLiteral(":/lettle_morvel_logo"), tr("Holter ECG Report"));
    y = drawPatientInformation(y, content);

    const QDateTime start = r.startTime();
    y = drawSection(y, content, tr("Recording Information"));
    y = drawPairs(y, content,
                  {{tr("Record Date:"), formats.date(start.date())},
                   {tr("Lead:"), r.leadText()},
                   {tr("Start Time:"), start.toString(QStringLiteral("HH:mm"))},
                   {tr("Total Strips:"), tr("%1 (1 minute)").arg(r.minuteCount())},
                   {tr("Total Time:"), r.durationText()}},
                  2);

    y = drawSection(y, content, tr("General Summary"));
    y = drawPairs(y, content,
                  {{tr("QRS Complex:"), r.qrsCountText()},
                   {tr("PVCs:"), r.pvcCountText()},
                   {tr("Avg HR:"), r.avgHrText()},
                   {tr("Pause(>3s):"), QString::number(r.pauseCount())},
                   {tr("Max HR:"), r.maxHrText()},
                   {tr("Min HR:"), r.minHrText()}},
                  2);

    // Intervals as the summary dialog shows them ("833 ms", "-- ms").
    const QString ms = QStringLiteral("%1 ms");
    y = drawSection(y, content, tr("Heart Rate Variability"));
    y = drawPairs(y, content,
                  {{tr("MEAN:"), ms.arg(r.meanText())},
                   {tr("SDNN:"), ms.arg(r.sdnnText())},
                   {tr("RMSSD:"), ms.arg(r.rmssdText())},
                   {tr("PNN50:"), formats.percent(r.pnn50Text())}},
                  2);

    drawCommentsAndSignatures(y, content);
}

QRect HolterReportHelper::rowsRect(const QRectF &pageRect) const
{
    const QRectF content = contentRect(pageRect);
    // The rows sit 2 mm below the header, right of the time gutter, and 2 mm clear of the right
    // side and the footer. The rect is rounded to whole pixels so the polylines lie on pixel rows.
    return QRectF(content.left() + mm(TimeGutter), content.top() + mm(HeaderHeight) + mm(2),
                  content.width() - mm(TimeGutter) - mm(2),
                  content.height() - mm(HeaderHeight) - mm(FooterHeight) - mm(4))
        .toRect();
}

void HolterReportHelper::paintWavePage(const QRectF &page, const QRectF &content, int wavePage)
{
    const HolterReport &r = *m_data.report;
    const CheckUser &u = user();
    m_painter->setPen(QPen(Qt::black, 1));
    m_painter->setBrush(Qt::NoBrush);
    m_painter->drawRect(content);

    // Header.
    const QRectF header(content.left() + mm(2), content.top(), content.width() - mm(4),
                        mm(HeaderHeight));
    m_painter->setFont(m_textFont);
    m_painter->drawText(header, Qt::AlignLeft | Qt::AlignVCenter,
                        tr("Patient Name : %1  ID : %2").arg(u.name(), u.medicalid()));
    // Both texts share the header rect, one left-aligned and one right-aligned.
    m_painter->drawText(header, Qt::AlignRight | Qt::AlignVCenter,
                        tr("Record date : %1").arg(LocaleFormats().date(r.startTime().date())));
    m_painter->drawLine(QLineF(content.left(), header.bottom(), content.right(), header.bottom()));

    const QVector<HolterPageRows::Row> laid =
        HolterPageRows::rows(r, wavePage, m_rowsPerPage, rowsRect(page));
    for (const HolterPageRows::Row &row : laid) {
        // The minute's start time is printed once, in the gutter beside its first row.
        if (row.firstOfMinute) {
            m_painter->setPen(Qt::black);
            m_painter->setFont(m_textFont);
            m_painter->drawText(
                QRectF(content.left(), row.area.top(), mm(TimeGutter), row.area.height()),
                Qt::AlignCenter, r.minuteStart(row.minute).toString(QStringLiteral("HH:mm")));
        }
        // The wave pen is set again for every row, because the time label switched the pen to
        // plain black.
        m_painter->setPen(m_wavePen);
        m_painter->drawPolyline(row.line);
    }
    // Page numbers count the summary page, so wave page 1 prints as "Page 2/5" in a five-page
    // report.
    drawFooter(content, wavePage + 1);
}

void HolterReportHelper::drawFooter(const QRectF &content, int pageNumber)
{
    m_painter->setPen(Qt::black);
    m_painter->setFont(m_textFont);
    m_painter->drawText(QRectF(content.left(), content.bottom() - mm(FooterHeight), content.width(),
                               mm(FooterHeight)),
                        Qt::AlignCenter, tr("Page %1/%2").arg(pageNumber).arg(m_pageCount));
}
