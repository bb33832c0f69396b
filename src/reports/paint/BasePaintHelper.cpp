/*
 * Shared state and helpers for the report painters: the scale (device pixels per millimetre), the
 * margins, the current painter and the page count. It also provides the geometry, font, pen,
 * metric and image utilities built on that state. setScale() copies the scale into the margins and
 * calls the virtual initStyle(), so a derived painter's fonts and pens follow each new target. The
 * metric helpers and drawImage() need setPainter() to have been called first.
 */
#include "reports/paint/BasePaintHelper.h"

#include "reports/paint/ReportFont.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QSvgRenderer>

#include <cmath>

BasePaintHelper::BasePaintHelper(QObject *parent) : QObject(parent) {}

BasePaintHelper::~BasePaintHelper() = default;

// Accepts any data and leaves the page count as it is.
bool BasePaintHelper::setRecord(const PaintRecord &)
{
    return true;
}

void BasePaintHelper::paintPage(const QRectF &, int) {}

void BasePaintHelper::initStyle() {}

// initStyle() is virtual, so this rebuilds the derived painter's fonts and pens at the new scale.
void BasePaintHelper::setScale(float scale)
{
    m_scale = scale;
    m_margins.scale = scale;
    initStyle();
}

QRectF BasePaintHelper::contentRect(const QRectF &pageRect) const
{
    // The margins are in millimetres: at scale 5 a 17.5 mm margin removes 87.5 px from that side.
    return pageRect.adjusted(m_scale * m_margins.left, m_scale * m_margins.top,
                             -m_scale * m_margins.right, -m_scale * m_margins.bottom);
}

QRectF BasePaintHelper::printPageRect(double scale)
{
    // At 300 dpi the scale is 300 / 25.4, about 11.81, which gives roughly 2480 x 3508 px.
    return QRectF(0, 0, PageWidthMm * scale, PageHeightMm * scale);
}

void BasePaintHelper::setMargins(double left, double top, double right, double bottom)
{
    m_margins.left = left;
    m_margins.top = top;
    m_margins.right = right;
    m_margins.bottom = bottom;
}

void BasePaintHelper::drawImage(const QString &path, const QRectF &box, Qt::Alignment alignment)
{
    // A path that is not a valid SVG is tried as a bitmap. If neither loads, or the natural size
    // is empty, nothing is drawn.
    QSvgRenderer svg(path);
    QSizeF size;
    QImage image;
    if (svg.isValid()) {
        size = svg.defaultSize();
    } else {
        image.load(path);
        if (image.isNull())
            return;
        size = image.size();
    }
    if (size.isEmpty())
        return;
    size.scale(box.size(), Qt::KeepAspectRatio);
    double x = box.left();
    double y = box.top();
    // Right wins over horizontal centre, and bottom over vertical centre. With neither flag the
    // image sits at the box's left or top.
    if (alignment & Qt::AlignRight)
        x = box.right() - size.width();
    else if (alignment & Qt::AlignHCenter)
        x = box.left() + (box.width() - size.width()) / 2;
    if (alignment & Qt::AlignBottom)
        y = box.bottom() - size.height();
    else if (alignment & Qt::AlignVCenter)
        y = box.top() + (box.height() - size.height()) / 2;
    const QRectF target(QPointF(x, y), size);
    if (svg.isValid()) {
        // The save/restore keeps state changed by the SVG renderer from reaching later drawing.
        m_painter->save();
        svg.render(m_painter, target);
        m_painter->restore();
    } else {
        m_painter->drawImage(target, image);
    }
}

QFont BasePaintHelper::reportFont(double pixels, int weight)
{
    return ReportFont::font(pixels, weight);
}

QPen BasePaintHelper::solidPen(const QColor &color, double width)
{
    return QPen(color, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

double BasePaintHelper::px(double v)
{
    return std::round(v);
}

double BasePaintHelper::textHeight(const QFont &font) const
{
    // Measured on the painter's device so that sizes match the target resolution. Without a
    // painter the default metrics are used.
    return QFontMetricsF(font, m_painter ? m_painter->device() : nullptr).height();
}

double BasePaintHelper::textWidth(const QFont &font, const QString &text) const
{
    return QFontMetricsF(font, m_painter ? m_painter->device() : nullptr).horizontalAdvance(text);
}
