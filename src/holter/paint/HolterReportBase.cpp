#include "holter/paint/HolterReportBase.h"

#include "holter/HolterReport.h"
#include "records/CheckUser.h"
#include "reports/paint/CheckHelper.h"
#include "reports/paint/ReportFont.h"

#include <QFontMetricsF>
#include <QPainter>

HolterReportBase::HolterReportBase(QObject *parent) : BasePaintHelper(parent)
{
    setMargins(10, 10, 10, 10);
}

bool HolterReportBase::setRecord(const PaintRecord &data)
{
    const auto *holter = dynamic_cast<const HolterReportData *>(&data);
    if (!holter)
        return false;
    m_data = *holter;
    initStyle();
    return true;
}

void HolterReportBase::initStyle()
{
    m_textFont = ReportFont::font(m_scale * 3.5, QFont::Normal);
    m_titleFont = ReportFont::font(m_scale * 7, QFont::Bold);
    m_sectionFont = ReportFont::font(m_scale * 6, QFont::Bold, true);
    m_labelFont = ReportFont::font(m_scale * 4, QFont::Bold);
    m_valueFont = ReportFont::font(m_scale * 4, QFont::Normal);
}

const CheckUser &HolterReportBase::user() const
{
    static const CheckUser none;
    return m_data.report ? m_data.report->reportUser() : none;
}

double HolterReportBase::lineHeight(const QFont &font) const
{
    return QFontMetricsF(font, m_painter->device()).height();
}

double HolterReportBase::drawTitle(const QRectF &content, const QString &logo, const QString &title)
{
    const double titleHeight = mm(14);
    drawImage(logo, QRectF(content.left(), content.top(), titleHeight * 3, titleHeight),
              Qt::AlignLeft | Qt::AlignVCenter);
    m_painter->setPen(Qt::black);
    m_painter->setFont(m_titleFont);
    m_painter->drawText(QRectF(content.left(), content.top(), content.width(), titleHeight),
                        Qt::AlignCenter, title);
    const double y = content.top() + titleHeight;
    m_painter->drawLine(QLineF(content.left(), y, content.right(), y));
    return y;
}

double HolterReportBase::drawSection(double y, const QRectF &content, const QString &title)
{
    y += mm(4);
    m_painter->setPen(Qt::black);
    m_painter->setFont(m_sectionFont);
    const double h = lineHeight(m_sectionFont);
    m_painter->drawText(QRectF(content.left(), y, content.width(), h),
                        Qt::AlignLeft | Qt::AlignVCenter, title);
    return y + h + mm(2);
}

double HolterReportBase::drawPairs(double y, const QRectF &content, const Pairs &pairs, int columns)
{
    const double column = content.width() / columns;
    const double h = lineHeight(m_labelFont) + mm(2);
    for (int i = 0; i < pairs.size(); ++i) {
        const double x = content.left() + mm(4) + (i % columns) * column;
        const double top = y + (i / columns) * h;
        m_painter->setFont(m_labelFont);
        const QString &label = pairs.at(i).first;
        const double labelWidth = textWidth(m_labelFont, label);
        m_painter->drawText(QRectF(x, top, labelWidth + mm(1), h), Qt::AlignLeft | Qt::AlignVCenter,
                            label);
        m_painter->setFont(m_valueFont);
        m_painter->drawText(QRectF(x + labelWidth + mm(2), top, column - labelWidth - mm(4), h),
                            Qt::AlignLeft | Qt::AlignVCenter, pairs.at(i).second);
    }
    return y + ((pairs.size() + columns - 1) / columns) * h;
}

double HolterReportBase::drawPatientInformation(double y, const QRectF &content)
{
    const CheckUser &u = user();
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
    const double labelWidth = textWidth(m_labelFont, indications);
    const double h = lineHeight(m_labelFont) + mm(2);
    m_painter->drawText(QRectF(x, y, labelWidth + mm(1), h), Qt::AlignLeft | Qt::AlignVCenter,
                        indications);
    m_painter->setFont(m_valueFont);
    const QRectF indicationBox(x + labelWidth + mm(2), y + mm(1),
                               content.right() - x - labelWidth - mm(4), mm(20));
    m_painter->drawText(indicationBox, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                        u.indication());
    return indicationBox.bottom();
}

void HolterReportBase::drawCommentsAndSignatures(double y, const QRectF &content)
{
    y = drawSection(y, content, tr("Comments"));
    const QRectF comments(content.left() + mm(4), y, content.width() - mm(8),
                          content.bottom() - y - mm(25));
    m_painter->setFont(m_valueFont);
    m_painter->drawText(comments, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                        user().remarks());

    const double signY = content.bottom() - mm(10);
    const double h = lineHeight(m_labelFont) + mm(2);
    m_painter->setFont(m_labelFont);
    const double half = content.width() / 2;
    for (int i = 0; i < 2; ++i) {
        const QString label = i == 0 ? tr("Physician:") : tr("Date:");
        const double left = content.left() + mm(4) + i * half;
        const double w = textWidth(m_labelFont, label);
        m_painter->drawText(QRectF(left, signY - h, w + mm(1), h), Qt::AlignLeft | Qt::AlignBottom,
                            label);
        m_painter->drawLine(QLineF(left + w + mm(2), signY, left + half - mm(10), signY));
    }
}
