#include "reports/paint/BasePaintHelper.h"

BasePaintHelper::BasePaintHelper(QObject *parent) : QObject(parent) {}

BasePaintHelper::~BasePaintHelper() = default;

bool BasePaintHelper::setRecord(const PaintRecord &)
{
    return true;
}

void BasePaintHelper::paintPage(const QRectF &, int) {}

void BasePaintHelper::initStyle() {}

void BasePaintHelper::setScale(float scale)
{
    m_scale = scale;
    m_margins.scale = scale;
    initStyle();
}

QRectF BasePaintHelper::contentRect(const QRectF &pageRect) const
{
    return pageRect.adjusted(m_scale * m_margins.left, m_scale * m_margins.top,
                             -m_scale * m_margins.right, -m_scale * m_margins.bottom);
}

QRectF BasePaintHelper::printPageRect(double scale)
{
    return QRectF(0, 0, PageWidthMm * scale, PageHeightMm * scale);
}

void BasePaintHelper::setMargins(double left, double top, double right, double bottom)
{
    m_margins.left = left;
    m_margins.top = top;
    m_margins.right = right;
    m_margins.bottom = bottom;
}
