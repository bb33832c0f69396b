#include "holter/paint/HolterReportHelper.h"

#include "app/ConfigHelper.h"
#include "holter/HolterReport.h"
#include "holter/paint/HolterPageRows.h"
#include "reports/paint/CheckHelper.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QSvgRenderer>

namespace {

QFont arial(double pixels, int weight, bool underline = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(qMax(1, int(pixels)));
    font.setWeight(weight);
    font.setUnderline(underline);
    return font;
}

constexpr double HeaderHeight = 8.0; // mm
constexpr double FooterHeight = 8.0; // mm
constexpr double TimeGutter = 12.5;  // mm left of the rows for the minute times

} // namespace

HolterReportHelper::HolterReportHelper(QObject *parent) : BasePaintHelper(parent)
{
    setMargins(10, 10, 10, 10);
}

bool HolterReportHelper::setRecord(const PaintRecord &data)
{
    const auto *holter = dynamic_cast<const HolterReportData *>(&data);
    if (!holter)
        return false;
    m_data = *holter;
    initStyle();
    return true;
}

void HolterReportHelper::initStyle()
{
    const int rows =
        m_rowsOverride ? m_rowsOverride : ConfigHelper::instance()->totalLinesPerPage();
    m_rowsPerPage = rows == 60 ? 60 : 30;
    const int wavePages =
        m_data.report ? HolterPageRows::pageCount(*m_data.report, m_rowsPerPage) : 0;
    setPageCount(wavePages + 1);
    m_textFont = arial(m_scale * 3.5, QFont::Normal);
    m_titleFont = arial(m_scale * 7, QFont::Bold);
    m_sectionFont = arial(m_scale * 6, QFont::Bold, true);
    m_labelFont = arial(m_scale * 4, QFont::Bold);
    m_valueFont = arial(m_scale * 4, QFont::Normal);
    m_wavePen = QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

void HolterReportHelper::setRowsPerPage(int rows)
{
    m_rowsOverride = rows;
    initStyle();
}

const CheckUser &HolterReportHelper::user() const
{
    static const CheckUser none;
    return m_data.report ? m_data.report->reportUser() : none;
}

double HolterReportHelper::lineHeight(const QFont &font) const
{
    return QFontMetricsF(font, m_painter->device()).height();
}

void HolterReportHelper::paintPage(const QRectF &pageRect, int pageIndex)
{
    if (!m_painter || !m_data.report)
        return;
    m_painter->save();
    m_painter->fillRect(pageRect, Qt::white);
    const QRectF content = contentRect(pageRect);
    if (pageIndex == 0)
        paintSummary(content);
    else
        paintWavePage(pageRect, content, pageIndex);
    m_painter->restore();
}

double HolterReportHelper::drawSection(double y, const QRectF &content, const QString &title)
{
    y += mm(4);
    m_painter->setPen(Qt::black);
    m_painter->setFont(m_sectionFont);
    const double h = lineHeight(m_sectionFont);
    m_painter->drawText(QRectF(content.left(), y, content.width(), h),
                        Qt::AlignLeft | Qt::AlignVCenter, title);
    return y + h + mm(2);
}

double HolterReportHelper::drawPairs(double y, const QRectF &content,
                                     const QList<QPair<QString, QString>> &pairs, int columns)
{
    const double column = content.width() / columns;
    const double h = lineHeight(m_labelFont) + mm(2);
    for (int i = 0; i < pairs.size(); ++i) {
        const double x = content.left() + mm(4) + (i % columns) * column;
        const double top = y + (i / columns) * h;
        m_painter->setFont(m_labelFont);
        const QString &label = pairs.at(i).first;
        const double labelWidth =
            QFontMetricsF(m_labelFont, m_painter->device()).horizontalAdvance(label);
        m_painter->drawText(QRectF(x, top, labelWidth + mm(1), h), Qt::AlignLeft | Qt::AlignVCenter,
                            label);
        m_painter->setFont(m_valueFont);
        m_painter->drawText(QRectF(x + labelWidth + mm(2), top, column - labelWidth - mm(4), h),
                            Qt::AlignLeft | Qt::AlignVCenter, pairs.at(i).second);
    }
    return y + ((pairs.size() + columns - 1) / columns) * h;
}

void HolterReportHelper::paintSummary(const QRectF &content)
{
    const HolterReport &r = *m_data.report;
    const CheckUser &u = user();
    const QLocale locale;

    // Title with the logo at the left.
    const double titleHeight = mm(14);
    QSvgRenderer logo(QStringLiteral(":/lettle_morvel_logo"));
    if (logo.isValid())
        logo.render(m_painter, QRectF(content.left(), content.top(), titleHeight, titleHeight));
    m_painter->setPen(Qt::black);
    m_painter->setFont(m_titleFont);
    m_painter->drawText(QRectF(content.left(), content.top(), content.width(), titleHeight),
                        Qt::AlignCenter, tr("Holter ECG Report"));
    double y = content.top() + titleHeight;
    m_painter->drawLine(QLineF(content.left(), y, content.right(), y));

    y = drawSection(y, content, tr("Patient Information"));
    y = drawPairs(y, content,
                  {{tr("Patient Name:"), u.name()},
                   {tr("Physician:"), u.physician()},
                   {tr("ID:"), u.medicalid()},
                   {tr("Gender:"), u.sexText()},
                   {tr("Date of Birth:"), CheckHelper::birthdayText(u)}},
                  2);
    // Indications may run over several lines.
    m_painter->setFont(m_labelFont);
    const QString indications = tr("Indications:");
    const double x = content.left() + mm(4);
    const double labelWidth =
        QFontMetricsF(m_labelFont, m_painter->device()).horizontalAdvance(indications);
    const double h = lineHeight(m_labelFont) + mm(2);
    m_painter->drawText(QRectF(x, y, labelWidth + mm(1), h), Qt::AlignLeft | Qt::AlignVCenter,
                        indications);
    m_painter->setFont(m_valueFont);
    const QRectF indicationBox(x + labelWidth + mm(2), y + mm(1),
                               content.right() - x - labelWidth - mm(4), mm(20));
    m_painter->drawText(indicationBox, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                        u.indication());
    y = indicationBox.bottom();

    const QDateTime start = r.startTime();
    const quint32 seconds = r.durationSeconds();
    y = drawSection(y, content, tr("Recording Information"));
    y = drawPairs(
        y, content,
        {{tr("Record Date:"), locale.toString(start.date(), QStringLiteral("MMM d, yyyy"))},
         {tr("Lead:"), r.leadText()},
         {tr("Start Time:"), start.toString(QStringLiteral("HH:mm"))},
         {tr("Total Strips:"), QStringLiteral("%1 %2").arg(r.minuteCount()).arg(tr("(1 minute)"))},
         {tr("Total Time:"),
          QString::asprintf("%dh%dm", int(seconds / 3600), int(seconds % 3600 / 60))}},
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

    y = drawSection(y, content, tr("Heart Rate Variability"));
    y = drawPairs(y, content,
                  {{tr("MEAN:"), r.meanText() + QStringLiteral(" ms")},
                   {tr("SDNN:"), r.sdnnText() + QStringLiteral(" ms")},
                   {tr("RMSSD:"), r.rmssdText() + QStringLiteral(" ms")},
                   {tr("PNN50:"), r.pnn50Text() + QLatin1Char('%')}},
                  2);

    y = drawSection(y, content, tr("Comments"));
    const QRectF comments(content.left() + mm(4), y, content.width() - mm(8),
                          content.bottom() - y - mm(25));
    m_painter->setFont(m_valueFont);
    m_painter->drawText(comments, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, u.remarks());

    // Signature lines.
    const double signY = content.bottom() - mm(10);
    m_painter->setFont(m_labelFont);
    const double half = content.width() / 2;
    for (int i = 0; i < 2; ++i) {
        const QString label = i == 0 ? tr("Physician:") : tr("Date:");
        const double left = content.left() + mm(4) + i * half;
        const double w = QFontMetricsF(m_labelFont, m_painter->device()).horizontalAdvance(label);
        m_painter->drawText(QRectF(left, signY - h, w + mm(1), h), Qt::AlignLeft | Qt::AlignBottom,
                            label);
        m_painter->drawLine(QLineF(left + w + mm(2), signY, left + half - mm(10), signY));
    }
}

QRect HolterReportHelper::rowsRect(const QRectF &pageRect) const
{
    const QRectF content = contentRect(pageRect);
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
    m_painter->drawText(
        header, Qt::AlignRight | Qt::AlignVCenter,
        tr("Record date : %1")
            .arg(QLocale().toString(r.startTime().date(), QStringLiteral("MMM d, yyyy"))));
    m_painter->drawLine(QLineF(content.left(), header.bottom(), content.right(), header.bottom()));

    const QVector<HolterPageRows::Row> laid =
        HolterPageRows::rows(r, wavePage, m_rowsPerPage, rowsRect(page));
    for (const HolterPageRows::Row &row : laid) {
        if (row.firstOfMinute) {
            m_painter->setPen(Qt::black);
            m_painter->setFont(m_textFont);
            m_painter->drawText(
                QRectF(content.left(), row.area.top(), mm(TimeGutter), row.area.height()),
                Qt::AlignCenter, r.minuteStart(row.minute).toString(QStringLiteral("HH:mm")));
        }
        m_painter->setPen(m_wavePen);
        m_painter->drawPolyline(row.line);
    }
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
