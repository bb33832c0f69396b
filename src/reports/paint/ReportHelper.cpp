/*
 * Paints the one-lead ECG report of a single record. The first page has a title band with a logo
 * and a header of person and measurement fields chosen by check type. Below it come rows of 7 s of
 * wave on a millimetre grid with calibration marks, continued on further pages as needed. The last
 * page carries signature lines, and every page is numbered when there is more than one.
 * setRecord() copies the data and fixes the row and page counts that paintPage() relies on; the
 * record and analysis buffers are read by copying their bytes into typed structures.
 */
#include "reports/paint/ReportHelper.h"

#include "base/LocaleFormats.h"
#include "records/CheckHelper.h"
#include "records/CheckRecords.h"
#include "records/CheckType.h"
#include "records/CheckUser.h"
#include "records/Quantity.h"
#include "records/WaveHeaders.h"
#include "reports/EcgDiagnosis.h"
#include "reports/paint/RenderResources.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QVector>

#include <cmath>
#include <cstring>

namespace {

// Report geometry in millimetres.
constexpr double TitleHeight = 10.0;
// The space above the wave area, below the header on the first page or the title on later pages.
// It also holds the 1 s bracket drawn 4 mm above the area.
constexpr double WaveGap = 9.0;
// Each wave row is 40 mm high, with its baseline in the middle, 20 mm from either edge.
constexpr double RowHeight = 40.0;
constexpr double FooterGap = 2.0;
// The length of each signature line, and also the gap between the physician line and the date
// label.
constexpr double SignatureLine = 30.0;

// Copying the bytes means p needs no alignment for T; p must point to at least sizeof(T) bytes.
template <typename T> T readRecord(const void *p)
{
    T value;
    std::memcpy(&value, p, sizeof(T));
    return value;
}

QString numberOrDashes(bool valid, const QString &text)
{
    return valid ? text : QStringLiteral("--");
}

} // namespace

// The 17.5 mm side margins leave 175 mm of content width, so each of the grid's 175 columns is
// exactly 1 mm.
ReportHelper::ReportHelper(QObject *parent) : BasePaintHelper(parent)
{
    vexa::initRenderResources();
    setMargins(17.5, 7.5, 17.5, 7.5);
    initStyle();
}

bool ReportHelper::setRecord(const PaintRecord &data)
{
    // Only EcgReportData is accepted. Any other data returns false and keeps the previous record.
    const auto *ecg = dynamic_cast<const EcgReportData *>(&data);
    if (!ecg)
        return false;
    m_data = *ecg;
    // A missing buffer or a negative count is treated as no samples, so the report still paints
    // one page of empty grid.
    if (!m_data.samples || m_data.sampleCount < 0)
        m_data.sampleCount = 0;
    m_rowCount = rowCountFor(m_data.sampleCount);
    setPageCount(pageCountFor(m_data.sampleCount));
    return true;
}

int ReportHelper::rowCountFor(int sampleCount)
{
    // Counts whole seconds only, then rounds up to rows of 7 s. At 250 samples per second, 2600
    // samples are 10 s, and (10 + 6) / 7 gives 2 rows; 249 samples give 0 rows.
    const int seconds = qMax(0, sampleCount) / SamplesPerSecond;
    return (seconds + 6) / 7;
}

int ReportHelper::pageCountFor(int sampleCount)
{
    const int rows = rowCountFor(sampleCount);
    // Rows beyond the first page fill continuation pages of RowsPerPage each, rounded up.
    if (rows <= RowsOnFirstPage)
        return 1;
    return 1 + (rows - RowsOnFirstPage + RowsPerPage - 1) / RowsPerPage;
}

int ReportHelper::firstSampleOfPage(int pageIndex)
{
    // Page 1 starts RowsPerPage - 1 rows into the samples, and each later page starts RowsPerPage
    // rows after the one before.
    if (pageIndex <= 0)
        return 0;
    return pageIndex * RowsPerPage * SamplesPerRow - SamplesPerRow;
}

void ReportHelper::initStyle()
{
    // Sizes are millimetres times scale: the title is 7 mm, which is 35 px on screen at scale 5.
    m_titleFont = reportFont(m_scale * 7, QFont::Bold);
    m_largeFont = reportFont(m_scale * 5, QFont::Bold);
    m_labelFont = reportFont(m_scale * 3.2, QFont::Bold);
    m_textFont = reportFont(m_scale * 3.2, QFont::Normal);

    m_framePen = solidPen(Qt::black, m_scale * 0.3);
    m_footerPen = solidPen(Qt::black, m_scale * 0.2);
    // The grid pens darken as lines get coarser: pink every 1 mm, light red every 5 mm, red for
    // the major lines.
    m_fineGridPen = solidPen(QColor(255, 192, 203), m_scale * 0.13);
    m_mediumGridPen = solidPen(QColor(255, 122, 122), m_scale * 0.13);
    m_majorGridPen = solidPen(QColor(255, 0, 0), m_scale * 0.13);
    m_wavePen = solidPen(Qt::black, m_scale * 0.2);
    // Round caps and joins keep steep wave segments smooth.
    m_wavePen.setCapStyle(Qt::RoundCap);
    m_wavePen.setJoinStyle(Qt::RoundJoin);
}

double ReportHelper::headerHeightMm() const
{
    // Other check types get no header, so the first page's wave area starts straight after the
    // title and the gap.
    switch (m_data.checkType) {
    case CheckType::Ecg:
    case CheckType::Daily:
    case CheckType::DailyTactis:
        return 53.0;
    case CheckType::Spot:
        return 58.0;
    default:
        return 0.0;
    }
}

QRectF ReportHelper::titleBand(const QRectF &pageRect) const
{
    const QRectF content = contentRect(pageRect);
    return QRectF(content.left(), content.top(), content.width(), mm(TitleHeight));
}

QRectF ReportHelper::waveArea(const QRectF &pageRect, int pageIndex) const
{
    const QRectF title = titleBand(pageRect);
    if (pageIndex == 0) {
        const double top = title.bottom() + mm(headerHeightMm()) + mm(WaveGap);
        // Page 0 sits below the title, header and gap and holds RowsOnFirstPage rows. Later pages
        // have no header and hold RowsPerPage rows.
        return QRectF(title.left(), top, title.width(), mm(RowHeight * RowsOnFirstPage));
    }
    return QRectF(title.left(), title.bottom() + mm(WaveGap), title.width(),
                  mm(RowHeight * RowsPerPage));
}

void ReportHelper::paintPage(const QRectF &pageRect, int pageIndex)
{
    // A missing painter or an out-of-range page paints nothing.
    if (!m_painter || pageIndex < 0 || pageIndex >= m_pageCount)
        return;
    if (pageIndex == 0)
        paintFirstPage(pageRect);
    else
        paintContinuationPage(pageRect, pageIndex);
}

void ReportHelper::paintFirstPage(const QRectF &pageRect)
{
    m_painter->save();
    m_painter->fillRect(pageRect, Qt::white);
    const QRectF content = contentRect(pageRect);
    const QRectF title = titleBand(pageRect);
    drawTitle(title);
    const QRectF header(content.left(), title.bottom(), content.width(), mm(headerHeightMm()));
    if (header.height() > 0)
        drawHeader(header);

    const QRectF area = waveArea(pageRect, 0);
    drawGrid(area, RowsOnFirstPage);
    drawCalibration(area);
    m_painter->setRenderHint(QPainter::Antialiasing, true);
    // Every first-page row is attempted. Rows past the end of the samples give no polyline and
    // leave their grid empty.
    for (int r = 0; r < RowsOnFirstPage; ++r) {
        const double baseline = area.top() + mm(r * RowHeight + RowHeight / 2);
        drawWaveRow(area, baseline, r * SamplesPerRow, m_data.sampleCount - r * SamplesPerRow);
    }
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    // The signature footer goes only under the wave area of the last page.
    if (m_pageCount == 1)
        drawFooter(content.right(), area.bottom() + mm(FooterGap));
    drawPageNumber(content, 1);
    m_painter->restore();
}

void ReportHelper::paintContinuationPage(const QRectF &pageRect, int pageIndex)
{
    m_painter->save();
    m_painter->fillRect(pageRect, Qt::white);
    const QRectF content = contentRect(pageRect);
    drawTitle(titleBand(pageRect));

    const QRectF area = waveArea(pageRect, pageIndex);
    drawGrid(area, RowsPerPage);
    drawCalibration(area);
    const int first = firstSampleOfPage(pageIndex);
    m_painter->setRenderHint(QPainter::Antialiasing, true);
    for (int r = 0; r < RowsPerPage; ++r) {
        // The samples left from this row on; the loop stops at the first row with none.
        const int available = m_data.sampleCount - r * SamplesPerRow - first;
        if (available < 1)
            break;
        // The same baseline as on the first page: the middle of each 40 mm row.
        const double baseline = area.top() + mm((r + 0.5) * RowHeight);
        drawWaveRow(area, baseline, first + r * SamplesPerRow, available);
    }
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    if (pageIndex == m_pageCount - 1)
        drawFooter(content.right(), area.bottom() + mm(FooterGap));
    drawPageNumber(content, pageIndex + 1);
    m_painter->restore();
}

// ---- title and header ------------------------------------------------------------------

void ReportHelper::drawTitle(const QRectF &band)
{
    m_painter->setPen(QPen(Qt::black));
    m_painter->setFont(m_titleFont);
    m_painter->drawText(band, Qt::AlignLeft | Qt::AlignVCenter, tr("Report"));
    // The logo is scaled into the title's own band, at its top right.
    drawImage(QStringLiteral(":/logo"), band, Qt::AlignRight | Qt::AlignTop);
}

void ReportHelper::drawHeader(const QRectF &band)
{
    // Rules above and below whatever the type-specific header draws.
    drawRule(band, band.top());
    switch (m_data.checkType) {
    case CheckType::Ecg:
        drawEcgHeader(band);
        break;
    case CheckType::Daily:
        drawDailyHeader(band);
        break;
    case CheckType::Spot:
        drawSpotHeader(band);
        break;
    case CheckType::DailyTactis:
        drawHeartCheckHeader(band);
        break;
    default:
        break;
    }
    drawRule(band, band.bottom());
}

void ReportHelper::drawRule(const QRectF &band, double y)
{
    m_painter->setPen(m_framePen);
    m_painter->setBrush(Qt::NoBrush);
    // Snapped to whole pixels so that the rule stays sharp.
    const double ry = px(y);
    m_painter->drawLine(QLineF(px(band.left()), ry, px(band.right()), ry));
}

void ReportHelper::drawPatientRow(const QRectF &band, double rowHeight, bool withDateOfBirth,
                                  const QString &dateOfBirthLabel)
{
    // Three nominal columns: gender starts 1.5 columns in and date of birth 2.2 columns in.
    const double column = band.width() / 3;
    const double x = band.left() + mm(1);
    drawField(x, band.top(), rowHeight, tr("Name:"), userName());
    drawField(x + 1.5 * column, band.top(), rowHeight, tr("Gender:"), userSex());
    if (withDateOfBirth)
        drawField(x + 2.2 * column, band.top(), rowHeight, dateOfBirthLabel, userBirthday());
}

void ReportHelper::drawRemarks(const QRectF &box)
{
    const double x = box.left() + mm(1);
    const double labelEnd =
        x + textWidth(m_labelFont, tr("Remarks:")) + textWidth(m_textFont, QStringLiteral(" "));
    const double rowHeight = box.height();
    // The label sits on the first text line of the box.
    const double firstLine = qMin(rowHeight, textHeight(m_textFont) + mm(2.5));
    drawField(x, box.top(), firstLine, tr("Remarks:"), QString());
    const double textTop = box.top() + (firstLine - textHeight(m_textFont)) / 2;
    drawWrappedText(
        QRectF(labelEnd, textTop, box.right() - labelEnd - mm(1), box.bottom() - textTop),
        userRemarks());
}

double ReportHelper::drawField(double x, double rowTop, double rowHeight, const QString &label,
                               const QString &value)
{
    m_painter->setPen(QPen(Qt::black));
    m_painter->setFont(m_labelFont);
    const double labelWidth = textWidth(m_labelFont, label);
    // The box is 1 mm wider than the label and not clipped, so the label is never cut short.
    m_painter->drawText(QRectF(x, rowTop, labelWidth + mm(1), rowHeight),
                        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, label);
    // Returns the x where the drawn text ends; with no value, that is the end of the label.
    if (value.isEmpty())
        return x + labelWidth;
    // An empty label puts the value at x, which is how the verdict lines are drawn.
    const double valueX = label.isEmpty() ? x : x + labelWidth + mm(1);
    const double valueWidth = textWidth(m_textFont, value);
    m_painter->setFont(m_textFont);
    m_painter->drawText(QRectF(valueX, rowTop, valueWidth + mm(1), rowHeight),
                        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, value);
    return valueX + valueWidth;
}

void ReportHelper::drawWrappedText(const QRectF &box, const QString &text)
{
    if (text.isEmpty() || box.width() <= 0 || box.height() <= 0)
        return;
    // Shrink the font until the wrapped text fits the box (long diagnosis lists).
    QFont font = m_textFont;
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    // Each pass cuts the size by a tenth in integer arithmetic (16, 14, 12, 10, 9, ...). It stops
    // at 4 px or below even if the text still does not fit, and the width may exceed the box by 1
    // px.
    while (font.pixelSize() > 4) {
        const QFontMetricsF metrics(font, m_painter->device());
        const QRectF needed = metrics.boundingRect(box, flags, text);
        if (needed.height() <= box.height() && needed.width() <= box.width() + 1)
            break;
        font.setPixelSize(font.pixelSize() * 9 / 10);
    }
    m_painter->save();
    // The clip, 1 px taller than the box, keeps any overflow inside the box.
    m_painter->setClipRect(box.adjusted(0, 0, 0, 1));
    m_painter->setPen(QPen(Qt::black));
    m_painter->setFont(font);
    m_painter->drawText(box, flags, text);
    m_painter->restore();
}

bool ReportHelper::drawEcgCommon(const QRectF &band, const QString &dateOfBirthLabel,
                                 EcgWaveHeader *h)
{
    // The band is split into 7 equal rows: person in row 0, remarks in rows 1 to 3, measuring time
    // and bandwidth in row 4, and HR and QRS in row 5. The callers fill the third column of row 5
    // and row 6.
    const double row = band.height() / 7;
    const double column = band.width() / 3;
    const double x = band.left() + mm(1);
    drawPatientRow(band, row, true, dateOfBirthLabel);
    drawRule(band, band.top() + row);
    drawRemarks(QRectF(band.left(), band.top() + row, band.width(), 3 * row));
    drawRule(band, band.top() + 4 * row);

    // *h is filled only when there is an analysis header; the return value tells the caller
    // whether it was filled.
    const bool haveHeader = m_data.analysis != nullptr;
    if (haveHeader)
        *h = readRecord<EcgWaveHeader>(m_data.analysis);
    const double r4 = band.top() + 4 * row;
    const double r5 = r4 + row;
    const int hr = h->hr, qrs = h->qrs;
    drawField(x, r4, row, tr("Measuring Time:"), measuringTimeText());
    drawField(x + 1.3 * column, r4, row, tr("ECG Bandwidth:"),
              haveHeader ? CheckHelper::bandwidthText(h->filterMode) : QStringLiteral("--"));
    drawField(x, r5, row, tr("HR:"),
              numberOrDashes(haveHeader && CheckHelper::isValidHeartRate(hr),
                             CheckHelper::perMinuteText(hr)));
    drawField(x + column, r5, row, tr("QRS:"),
              numberOrDashes(haveHeader && CheckHelper::isValidQrs(qrs),
                             LocaleFormats().quantity(qrs, 0, QStringLiteral("ms"))));
    return haveHeader;
}

void ReportHelper::drawEcgHeader(const QRectF &band)
{
    const double row = band.height() / 7;
    const double column = band.width() / 3;
    const double x = band.left() + mm(1);
    EcgWaveHeader h;
    const bool haveHeader = drawEcgCommon(band, tr("Date of Birth:"), &h);

    EcgRecord record;
    if (m_data.record)
        record = readRecord<EcgRecord>(m_data.record);
    // Lead icon at the right end of the measurement rows.
    static const char *const icons[] = {":/lead1", ":/lead2", ":/lead3", ":/lead4", ":/leadQuenby"};
    // Lead codes 1 to 5 pick the matching icon; any other value draws none.
    const int lead = record.way;
    if (lead >= 1 && lead <= 5) {
        const QRectF iconBox(band.right() - mm(18), band.top() + 4 * row + mm(1), mm(17),
                             3 * row - mm(2));
        drawImage(QString::fromLatin1(icons[lead - 1]), iconBox, Qt::AlignCenter);
    }

    const double r5 = band.top() + 5 * row;
    const double r6 = r5 + row;
    // ST is shown only for leads whose lead info enables it.
    if (CheckHelper::leadInfo(lead).showSt)
        drawField(x + 2 * column, r5, row, tr("ST:"),
                  haveHeader ? CheckHelper::stText(h.st) : QStringLiteral("--mV"));
    drawField(x, r6, row, tr("QT/QTc:"),
              haveHeader ? qtText(h.qt, h.qtc) : QStringLiteral("--/--ms"));
    // The verdict line has no label and appears only when there is an analysis header.
    if (haveHeader)
        drawField(x + column, r6, row, QString(), CheckHelper::ecgVerdictText(h.result, 2));
}

void ReportHelper::drawDailyHeader(const QRectF &band)
{
    const double row = band.height() / 7;
    const double column = band.width() / 3;
    const double x = band.left() + mm(1);
    EcgWaveHeader h;
    const bool haveHeader = drawEcgCommon(band, tr("Date of birth:"), &h);

    DailyRecord record;
    if (m_data.record)
        record = readRecord<DailyRecord>(m_data.record);
    const double r5 = band.top() + 5 * row;
    const double r6 = r5 + row;
    // SpO2 is the stored value and PI the derived value; either one missing prints dashes.
    const auto spo2 = Quantity::stored(Quantity::DailySpo2, CheckType::Daily, &record);
    const auto pi = Quantity::value(Quantity::DailyPi, CheckType::Daily, &record);
    drawField(x + 2 * column, r5, row, tr("QT/QTc:"),
              haveHeader ? qtText(h.qt, h.qtc) : QStringLiteral("--/--ms"));
    drawField(x, r6, row, tr("SpO2:"),
              numberOrDashes(spo2.has_value(), CheckHelper::percentText(int(spo2.value_or(0)))));
    drawField(x + column, r6, row, tr("PI:"),
              numberOrDashes(pi.has_value(), LocaleFormats().decimal(pi.value_or(0), 1)));
}

void ReportHelper::drawSpotHeader(const QRectF &band)
{
    const double row = band.height() / 7;
    const double column = band.width() / 3;
    const double x = band.left() + mm(1);
    // The Spot layout: identification in row 0, remarks in rows 1 and 2, time and bandwidth in row
    // 3, ECG values in row 4, the verdict in row 5, and SpO2, PI and temperature in row 6.
    drawField(x, band.top(), row, tr("Patient ID:"), userMedicalId());
    drawField(x + column, band.top(), row, tr("Name:"), userName());
    drawField(x + 2.2 * column, band.top(), row, tr("Gender:"), userSex());
    drawRule(band, band.top() + row);
    drawRemarks(QRectF(band.left(), band.top() + row, band.width(), 2 * row));
    drawRule(band, band.top() + 3 * row);

    SpotRecord record;
    if (m_data.record)
        record = readRecord<SpotRecord>(m_data.record);
    EcgWaveHeader h;
    const bool haveHeader = m_data.analysis != nullptr;
    if (haveHeader)
        h = readRecord<EcgWaveHeader>(m_data.analysis);

    const double r3 = band.top() + 3 * row;
    const double r4 = r3 + row;
    const double r5 = r4 + row;
    const double r6 = r5 + row;
    // The ECG values only when the monitor's ECG function was used.
    const bool ecgMeasured = Quantity::functionUsed(Quantity::WaveHr, CheckType::Spot, &record);
    // The Spot's HR, QRS and QT values come from the record itself, not from the analysis header.
    // A zero HR or QRS prints dashes.
    const int hr = record.HR, qrs = record.QRS, qt = record.QT, qtc = record.QTc;
    const auto spo2 = Quantity::stored(Quantity::SpotSpo2, CheckType::Spot, &record);
    const auto pi = Quantity::value(Quantity::SpotPi, CheckType::Spot, &record);
    const auto temp = Quantity::stored(Quantity::SpotTemperature, CheckType::Spot, &record);
    const QString dashes = QStringLiteral("--");
    drawField(x, r3, row, tr("Measuring Time:"), measuringTimeText());
    drawField(x + 1.3 * column, r3, row, tr("ECG Bandwidth:"),
              haveHeader ? CheckHelper::bandwidthText(h.filterMode) : dashes);
    drawField(x, r4, row, tr("HR:"),
              ecgMeasured && hr != 0 ? CheckHelper::perMinuteText(hr) : dashes);
    drawField(x + column, r4, row, tr("QRS:"),
              ecgMeasured && qrs != 0 ? LocaleFormats().quantity(qrs, 0, QStringLiteral("ms"))
                                      : dashes);
    drawField(x + 2 * column, r4, row, tr("QT/QTc:"), ecgMeasured ? qtText(qt, qtc) : dashes);
    if (ecgMeasured && haveHeader)
        drawField(x, r5, row, QString(), CheckHelper::ecgVerdictText(h.result, 1));
    drawField(x, r6, row, tr("SpO2:"),
              numberOrDashes(spo2.has_value(), CheckHelper::percentText(int(spo2.value_or(0)))));
    drawField(x + column, r6, row, tr("PI:"),
              numberOrDashes(pi.has_value(), LocaleFormats().decimal(pi.value_or(0), 1)));
    drawField(x + 2 * column, r6, row, tr("Temperature:"),
              temp ? CheckHelper::temperatureText(int(*temp), m_data.celsius) : dashes);
}

void ReportHelper::drawHeartCheckHeader(const QRectF &band)
{
    const double row = band.height() / 7;
    const double column = band.width() / 3;
    const double x = band.left() + mm(1);
    // The heart check layout: person in row 0, remarks in rows 1 and 2, time and lead mode in row
    // 3, HR and PR in row 4, and the diagnosis from row 5 down to the band's bottom.
    drawPatientRow(band, row, true, tr("Date of birth:"));
    drawRule(band, band.top() + row);
    drawRemarks(QRectF(band.left(), band.top() + row, band.width(), 2 * row));
    drawRule(band, band.top() + 3 * row);

    DailyTactisRecord record;
    if (m_data.record)
        record = readRecord<DailyTactisRecord>(m_data.record);
    HeartCheckWaveHeader h;
    const bool haveHeader = m_data.analysis != nullptr;
    if (haveHeader)
        h = readRecord<HeartCheckWaveHeader>(m_data.analysis);

    const double r3 = band.top() + 3 * row;
    const double r4 = r3 + row;
    const double r5 = r4 + row;
    const int hr = record.HR, pr = record.PR;
    drawField(x, r3, row, tr("Measuring Time:"), measuringTimeText());
    drawField(x + 1.3 * column, r3, row, tr("ECG LEAD:"),
              haveHeader ? CheckHelper::modeText(h.mode) : QString());
    drawField(x, r4, row, tr("HR:"),
              heartCheckRateText(hr, CheckHelper::isValidHeartCheckPulse(hr)));
    drawField(x + column, r4, row, tr("PR:"), prText(hr, pr));

    const QString label = tr("ECG:");
    drawField(x, r5, row, label, QString());
    const double textX = x + textWidth(m_labelFont, label) + mm(1);
    const double textTop = r5 + (row - textHeight(m_textFont)) / 2;
    // The diagnosis is wrapped, and shrunk if needed, to fit the two remaining rows beside its
    // label.
    drawWrappedText(QRectF(textX, textTop, band.right() - textX - mm(1), band.bottom() - textTop),
                    haveHeader ? diagnosisText(h.diagnosis) : QStringLiteral("--"));
}

QString ReportHelper::heartCheckRateText(int rate, bool valid)
{
    return valid ? CheckHelper::perMinuteText(rate) : QStringLiteral("--");
}

QString ReportHelper::prText(int heartRate, int pulseRate) const
{
    // An invalid pulse rate prints dashes. Within 2 of the heart rate the heart rate is shown, so
    // 72 and 73 print 72 if 72 passes the pulse check, while 72 and 80 print 80.
    if (!CheckHelper::isValidHeartRate(pulseRate))
        return QStringLiteral("--");
    if (std::abs(pulseRate - heartRate) <= 2)
        return heartCheckRateText(heartRate, CheckHelper::isValidHeartCheckPulse(heartRate));
    return heartCheckRateText(pulseRate, true);
}

QString ReportHelper::qtText(int qt, int qtc)
{
    const QString qtPart = CheckHelper::isValidQt(qt) ? QString::number(qt) : QStringLiteral("--");
    const QString qtcPart =
        CheckHelper::isValidQtc(qtc) ? QString::number(qtc) : QStringLiteral("--");
    // Each part is checked on its own: 400 with an invalid QTc gives "400/--", then the unit space
    // and "ms".
    return qtPart + QLatin1Char('/') + qtcPart + LocaleFormats().unitSpace() + QStringLiteral("ms");
}

QString ReportHelper::diagnosisText(quint32 resultCode) const
{
    return EcgDiagnosis::text(resultCode);
}

QString ReportHelper::measuringTimeText() const
{
    if (!m_data.record)
        return QString();
    // The record's leading bytes are read as a RecordTime; without a record the field stays empty.
    const RecordTime time = readRecord<RecordTime>(m_data.record);
    return CheckHelper::dateTimeText(time.toDateTime(), true);
}

QString ReportHelper::userName() const
{
    return m_data.user ? m_data.user->name() : QString();
}

QString ReportHelper::userSex() const
{
    return m_data.user ? m_data.user->sexText() : QString();
}

QString ReportHelper::userBirthday() const
{
    return m_data.user ? CheckHelper::birthdayText(*m_data.user) : QString();
}

QString ReportHelper::userRemarks() const
{
    return m_data.user ? m_data.user->remarks() : QString();
}

QString ReportHelper::userMedicalId() const
{
    return m_data.user ? m_data.user->medicalid() : QString();
}

// ---- grid, calibration, wave -----------------------------------------------------------

void ReportHelper::drawGrid(const QRectF &area, int rows)
{
    const double left = area.left();
    const double top = area.top();
    const double right = area.right();
    const double bottom = top + mm(rows * RowHeight);
    // With the 175 mm content width each small column is 1 mm, so 25 columns make 1 s and all 175
    // make 7 s.
    const double small = area.width() / 175.0; // 7 s of 5 large squares of 5 small ones
    const int heightMm = rows * int(RowHeight);

    QVector<QLineF> fine, medium, major;
    for (int j = 0; j <= 175; ++j) {
        const double x = px(left + j * small);
        const QLineF line(x, px(top), x, px(bottom));
        // Vertically, every 25th line (1 s) is major and every 5th is medium. Horizontally, every
        // 20 mm is major and every 5 mm medium.
        if (j % 25 == 0)
            major.append(line);
        else if (j % 5 == 0)
            medium.append(line);
        else
            fine.append(line);
    }
    for (int j = 0; j <= heightMm; ++j) {
        const double y = px(top + mm(j));
        const QLineF line(px(left), y, px(right), y);
        if (j % 20 == 0)
            major.append(line);
        else if (j % 5 == 0)
            medium.append(line);
        else
            fine.append(line);
    }
    // Drawn finest first, so the darker lines cross over the lighter ones.
    m_painter->setBrush(Qt::NoBrush);
    m_painter->setPen(m_fineGridPen);
    m_painter->drawLines(fine);
    m_painter->setPen(m_mediumGridPen);
    m_painter->drawLines(medium);
    m_painter->setPen(m_majorGridPen);
    m_painter->drawLines(major);
}

void ReportHelper::drawCalibration(const QRectF &area)
{
    QPen pen(Qt::black, m_scale * 0.16, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    m_painter->setPen(pen);
    m_painter->setBrush(Qt::NoBrush);
    const double left = area.left();
    const double top = area.top();

    // 1 mV pulse beside the first row.
    const double x0 = left - mm(1.5);
    // The pulse's base is 20 mm below the area top, at the first row's baseline. It rises 10 mm,
    // which is 1 mV at 10 mm per mV.
    const double b = top + mm(20);
    QPolygonF pulse;
    pulse << QPointF(px(x0), px(b)) << QPointF(px(x0 - mm(2.6)), px(b))
          << QPointF(px(x0 - mm(2.6)), px(b - mm(10))) << QPointF(px(x0 - mm(5.2)), px(b - mm(10)))
          << QPointF(px(x0 - mm(5.2)), px(b)) << QPointF(px(x0 - mm(7.8)), px(b));
    m_painter->drawPolyline(pulse);
    m_painter->setFont(m_textFont);
    m_painter->drawText(QRectF(x0 - mm(7.8), b + mm(1), mm(7.8), mm(5)),
                        Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip,
                        LocaleFormats().quantity(1, 0, QStringLiteral("mV")));

    // 1 s bracket above the wave area.
    QVector<QLineF> lines;
    // Two 4 mm ticks 25 mm apart mark 1 s at 25 mm per second. The label sits between the two
    // short horizontal arms.
    lines << QLineF(px(left), px(top), px(left), px(top - mm(4)))
          << QLineF(px(left + mm(25)), px(top), px(left + mm(25)), px(top - mm(4)))
          << QLineF(px(left), px(top - mm(2)), px(left + mm(6)), px(top - mm(2)))
          << QLineF(px(left + mm(19)), px(top - mm(2)), px(left + mm(25)), px(top - mm(2)));
    m_painter->drawLines(lines);
    m_painter->drawText(QRectF(left, top - mm(4), mm(25), mm(4)),
                        Qt::AlignCenter | Qt::TextDontClip,
                        LocaleFormats().quantity(1, 0, QStringLiteral("s")));
}

QPolygonF ReportHelper::wavePolyline(const QRectF &area, double baseline, int first,
                                     int available) const
{
    QPolygonF line;
    // Empty when there are no samples or the start lies outside them; drawWaveRow then draws
    // nothing.
    if (!m_data.samples || first < 0 || first >= m_data.sampleCount)
        return line;
    const int count = qMin(qMin(available, SamplesPerRow), m_data.sampleCount - first);
    if (count < 1)
        return line;
    // Pixels per sample unit: 10 mm per mV divided by the units per mV.
    const float k = float(m_scale * 10.0 / UnitsPerMv);
    const double dx = area.width() / SamplesPerRow;
    // On printers and PDF the points go to whole device pixels: a smaller, faster file and
    // no visible difference at that resolution.
    const bool whole = m_scale >= 8.0f;
    const auto snap = [whole](double v) { return whole ? std::round(v) : v; };
    const float top = float(area.top());
    const float bottom = float(area.bottom());
    line.reserve(count + 1);
    // The row starts at its baseline on the left edge.
    line.append(QPointF(snap(area.left()), snap(baseline)));
    const qint16 *s = m_data.samples + first;
    for (int i = 0; i < count; ++i) {
        const int v = s[i];
        // Samples beyond the invalid limit get no point, so the line runs straight across from
        // their neighbours.
        if (v > InvalidSampleLimit || v < -InvalidSampleLimit)
            continue;
        float y = float(baseline) - float(v) * k;
        // Clamped to the whole wave area rather than to the row, so a large swing can reach into
        // the neighbouring rows.
        if (y > bottom)
            y = bottom;
        else if (y < top)
            y = top;
        line.append(QPointF(snap(area.left() + i * dx), snap(y)));
    }
    return line;
}

void ReportHelper::drawWaveRow(const QRectF &area, double baseline, int first, int available)
{
    const QPolygonF line = wavePolyline(area, baseline, first, available);
    // A lone starting point means there was nothing valid to draw.
    if (line.size() < 2)
        return;
    m_painter->setPen(m_wavePen);
    m_painter->setBrush(Qt::NoBrush);
    m_painter->drawPolyline(line);
}

// ---- footer, page number, images -------------------------------------------------------

void ReportHelper::drawFooter(double contentRight, double y)
{
    m_painter->setFont(m_textFont);
    const double baseline = y + textHeight(m_textFont);
    const QString date = tr("Date:") + QLatin1Char(' ');
    const double dateX = contentRight - mm(SignatureLine) - textWidth(m_textFont, date);
    m_painter->setPen(m_footerPen);
    m_painter->drawText(QPointF(dateX, baseline), date);
    m_painter->drawLine(
        QLineF(px(contentRight - mm(SignatureLine)), px(baseline), px(contentRight), px(baseline)));
    // Heart check reports get only the date line.
    if (m_data.checkType == CheckType::DailyTactis)
        return;
    // The physician line is 30 mm long and ends 30 mm left of the date label, with its own label 3
    // mm before it.
    const double lineEnd = dateX - mm(SignatureLine);
    const double lineStart = lineEnd - mm(SignatureLine);
    const QString physician = tr("Physician:") + QLatin1Char(' ');
    m_painter->drawText(QPointF(lineStart - mm(3) - textWidth(m_textFont, physician), baseline),
                        physician);
    m_painter->drawLine(QLineF(px(lineStart), px(baseline), px(lineEnd), px(baseline)));
}

void ReportHelper::drawPageNumber(const QRectF &content, int pageNumber)
{
    // Single-page reports carry no page number.
    if (m_pageCount == 1)
        return;
    m_painter->setFont(reportFont(m_scale * 2.5, QFont::Normal));
    m_painter->setPen(QPen(Qt::black));
    // Printed as "2/3", 1.5 mm below the content's bottom right, at whole-pixel coordinates.
    m_painter->drawText(QPointF(int(content.right()), int(content.bottom() + mm(1.5))),
                        QStringLiteral("%1/%2").arg(pageNumber).arg(m_pageCount));
}
