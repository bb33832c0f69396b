#pragma once

#include "reports/PaintRecord.h"

#include <QObject>
#include <QRectF>

class QColor;
class QFont;
class QPainter;
class QPen;

// Page margins in millimetres, with a copy of the paint scale (device pixels per mm).
struct PageMargins
{
    float scale = 5.0f;
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
};

// Abstract page painter in millimetre geometry. Every length is a millimetre value times
// scale(), the device pixels per millimetre (5.0 on screen, resolution / 25.4 on printers
// and PDF), so one painter serves a widget, a QPrinter, a QPdfWriter or a QImage.
//
// Order of use: setRecord(), then for each target setScale() (rebuilds fonts and pens),
// setPainter() and paintPage() once per page. Pages are A4 portrait.
class BasePaintHelper : public QObject
{
    Q_OBJECT
public:
    explicit BasePaintHelper(QObject *parent = nullptr);
    ~BasePaintHelper() override;

    // Takes the report data of the concrete painter (copied; pointers inside it are not
    // owned and must outlive the painting). Returns false for data of another kind.
    // The base accepts anything.
    virtual bool setRecord(const PaintRecord &data);
    // Paints page pageIndex (0-based) into pageRect (device pixels).
    virtual void paintPage(const QRectF &pageRect, int pageIndex);
    // Rebuilds fonts and pens for the current scale.
    virtual void initStyle();

    void setPainter(QPainter *painter) { m_painter = painter; }
    QPainter *painter() const { return m_painter; }
    int pageCount() const { return m_pageCount; }
    float scale() const { return m_scale; }
    void setScale(float scale);
    const PageMargins &margins() const { return m_margins; }

    // The page rectangle less the margins.
    QRectF contentRect(const QRectF &pageRect) const;

    // A4 portrait in millimetres, and the page rectangle used for printers and PDF.
    static constexpr double PageWidthMm = 210.0;
    static constexpr double PageHeightMm = 297.0;
    static QRectF printPageRect(double scale);

protected:
    void setPageCount(int count) { m_pageCount = count; }
    void setMargins(double left, double top, double right, double bottom);
    double mm(double millimetres) const { return millimetres * m_scale; }
    // The report font (ReportFont) at a pixel size (truncated, at least 1) and weight.
    static QFont reportFont(double pixels, int weight);
    // A solid pen with square caps and bevel joins.
    static QPen solidPen(const QColor &color, double width);
    // A device coordinate on a whole pixel (grid lines and rules stay sharp).
    static double px(double v);
    // Font metrics on the current painter's device.
    double textHeight(const QFont &font) const;
    double textWidth(const QFont &font, const QString &text) const;
    // Draws an SVG or bitmap resource scaled into box, aspect ratio kept, placed by alignment.
    void drawImage(const QString &path, const QRectF &box, Qt::Alignment alignment);

    QPainter *m_painter = nullptr;
    float m_scale = 5.0f;
    int m_pageCount = 1;
    PageMargins m_margins;
};
