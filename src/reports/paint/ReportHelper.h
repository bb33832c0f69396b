#pragma once

#include "records/EcgSignal.h"
#include "reports/EcgReportData.h"
#include "reports/paint/BasePaintHelper.h"

#include <QFont>
#include <QPen>
#include <QPolygonF>
#include <QStringList>
struct EcgWaveHeader;

// The ECG report of one ECG-bearing record (check types 1, 16, 32, 256) on A4 portrait
// pages: title, a header band by check type, a grid of 7-second wave rows at 25 mm/s and
// 10 mm/mV (5 rows on the first page, 6 on every further page), calibration marks, the
// signature footer on the last page and page numbers when there is more than one page.
//
// Every line is drawn with an explicitly set pen (Qt's PDF engine otherwise writes each
// polyline as a filled outline), grid lines on whole device pixels.
class ReportHelper : public BasePaintHelper
{
    Q_OBJECT
public:
    static constexpr int SamplesPerSecond = EcgSignal::SamplesPerSecond;
    static constexpr int SamplesPerRow = 1750; // 7 s
    static constexpr int RowsOnFirstPage = 5;
    static constexpr int RowsPerPage = 6;
    static constexpr double UnitsPerMv = EcgSignal::UnitsPerMv;
    static constexpr int InvalidSampleLimit = EcgSignal::InvalidSampleLimit;

    explicit ReportHelper(QObject *parent = nullptr);

    // Takes an EcgReportData (false for any other data).
    bool setRecord(const PaintRecord &data) override;
    void paintPage(const QRectF &pageRect, int pageIndex) override;
    void initStyle() override;

    const EcgReportData &data() const { return m_data; }
    int rowCount() const { return m_rowCount; }

    // Pagination of a wave of sampleCount samples.
    static int rowCountFor(int sampleCount);
    static int pageCountFor(int sampleCount);
    // Index of the first sample drawn on page pageIndex.
    static int firstSampleOfPage(int pageIndex);

    // The polyline of one wave row: starts at (rowLeft, baseline), then one point per valid
    // sample of samples[first ...], at most SamplesPerRow and at most available of them, y
    // clamped to the wave area. Empty when nothing is available.
    QPolygonF wavePolyline(const QRectF &waveArea, double baseline, int first, int available) const;

    // Texts of the header band.
    QString diagnosisText(quint32 resultCode) const;
    QString prText(int heartRate, int pulseRate) const;
    static QString heartCheckRateText(int rate, bool valid);
    static QString qtText(int qt, int qtc);

    // Geometry in device pixels for a page rectangle.
    double headerHeightMm() const;
    QRectF titleBand(const QRectF &pageRect) const;
    QRectF waveArea(const QRectF &pageRect, int pageIndex) const;

private:
    void paintFirstPage(const QRectF &pageRect);
    void paintContinuationPage(const QRectF &pageRect, int pageIndex);
    void drawTitle(const QRectF &band);
    void drawHeader(const QRectF &band);
    // Patient block and the first measurement rows of the ECG Recorder and Daily Check
    // headers; returns whether the wave header is there (then *h holds it).
    bool drawEcgCommon(const QRectF &band, const QString &dateOfBirthLabel, EcgWaveHeader *h);
    void drawEcgHeader(const QRectF &band);
    void drawDailyHeader(const QRectF &band);
    void drawSpotHeader(const QRectF &band);
    void drawHeartCheckHeader(const QRectF &band);
    void drawPatientRow(const QRectF &band, double rowHeight, bool withDateOfBirth,
                        const QString &dateOfBirthLabel);
    void drawRemarks(const QRectF &box);
    void drawRule(const QRectF &band, double y);
    // Draws "label value" from x in the row at rowTop; returns the right end of the value.
    double drawField(double x, double rowTop, double rowHeight, const QString &label,
                     const QString &value);
    void drawWrappedText(const QRectF &box, const QString &text);
    void drawGrid(const QRectF &area, int rows);
    void drawCalibration(const QRectF &area);
    void drawWaveRow(const QRectF &area, double baseline, int first, int available);
    void drawFooter(double contentRight, double y);
    void drawPageNumber(const QRectF &content, int pageNumber);

    QString measuringTimeText() const;
    QString userName() const;
    QString userSex() const;
    QString userBirthday() const;
    QString userRemarks() const;
    QString userMedicalId() const;

    EcgReportData m_data;
    int m_rowCount = 0;

    QFont m_titleFont;
    QFont m_largeFont;
    QFont m_labelFont;
    QFont m_textFont;
    QPen m_framePen;
    QPen m_footerPen;
    QPen m_fineGridPen;
    QPen m_mediumGridPen;
    QPen m_majorGridPen;
    QPen m_wavePen;
};
