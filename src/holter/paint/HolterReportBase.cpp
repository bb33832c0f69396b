/*
 * Builds the blocks that both Holter reports are painted from, using the painter and record held
 * by BasePaintHelper. setRecord copies the HolterReportData and rebuilds the fonts. All measuring
 * goes through the painter's device, so sizes are in device pixels and a painter must be set
 * before any block is drawn. The indications and the remarks share one wrap rule for measuring and
 * for drawing, so a measured height matches what is drawn.
 */
#include "holter/paint/HolterReportBase.h"

#include "holter/HolterReport.h"
#include "records/CheckHelper.h"
#include "records/CheckUser.h"
#include "reports/paint/ReportFont.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

HolterReportBase::HolterReportBase(QObject *parent) : BasePaintHelper(parent)
{
    setMargins(10, 10, 10, 10);
}

bool HolterReportBase::setRecord(const PaintRecord &data)
{
    // Any other kind of record is refused and the current one is kept.
    const auto *holter = dynamic_cast<const HolterReportData *>(&data);
    if (!holter)
        return false;
    m_data = *holter;
    // This goes through the virtual initStyle, so a subclass also redoes its own set-up for the
    // new record.
    initStyle();
    return true;
}

void HolterReportBase::initStyle()
{
    m_textFont = ReportFont::font(m_scale * 3.5, QFont::Normal);
    m_titleFont = ReportFont::font(m_scale * 7, QFont::Bold);
    m_sectionFont = ReportFont::font(m_scale * 6, QFont::Bold, true);
    m_labelFont = ReportFont::font(m_scale * 4, QFont::Bold);
    m_valueFont = ReportFont::font(m_scale * ValueFontMm, QFont::Normal);
}

const CheckUser &HolterReportBase::user() const
{
    // Without a recording the blocks print an empty user; the static keeps the returned reference
    // valid.
    static const CheckUser none;
    return m_data.report ? m_data.report->reportUser() : none;
}

double HolterReportBase::lineHeight(const QFont &font) const
{
    return QFontMetricsF(font, m_painter->device()).height();
}

double HolterReportBase::drawTitle(const QRectF &content, const QString &logo, const QString &title)
{
    // The logo gets a box three times as wide as the 14 mm title band is high, at the band's left
    // end.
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
        // Pair i goes to column i % columns and line i / columns. Five pairs in two columns take
        // three lines, so the returned y lies three line heights lower.
        const double x = content.left() + mm(4) + (i % columns) * column;
        const double top = y + (i / columns) * h;
        m_painter->setFont(m_labelFont);
        const QString &label = pairs.at(i).first;
        const double labelWidth = textWidth(m_labelFont, label);
        // Measured and drawn in the same font on the same device: nothing is cut, and a
        // value longer than its column's rest is drawn whole rather than clipped.
        const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip;
        m_painter->drawText(QRectF(x, top, labelWidth + mm(1), h), flags, label);
        m_painter->setFont(m_valueFont);
        const QString &value = pairs.at(i).second;
        // The value gets at least the rest of its column, and more when its text is wider.
        const double valueWidth =
            qMax(column - labelWidth - mm(4), textWidth(m_valueFont, value) + mm(1));
        m_painter->drawText(QRectF(x + labelWidth + mm(2), top, valueWidth, h), flags, value);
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
    // The text is set in the value font when it fits the box; a longer one is set smaller,
    // down to IndicationMinMm. One that still does not fit (many short typed lines) runs on
    // with its line breaks as blanks, and only then makes the box taller: every character
    // is printed, and the blocks below stay on the page.
    const double width = content.right() - x - labelWidth - mm(4);
    QString text = u.indication();
    QFont font = m_valueFont;
    double needed = wrappedHeight(font, width, text);
    // Pass 0 keeps the typed lines and tries 3.75 mm down to 2.5 mm in quarter steps. If nothing
    // fits the 20 mm box, pass 1 collapses every run of blanks and line breaks into one space and
    // tries again from 4 mm down. If that also fails, the font stays at 2.5 mm and needed sets the
    // box height. Empty text measures 0, so no pass runs.
    for (int pass = 0; pass < 2 && needed > mm(IndicationBoxMm); ++pass) {
        if (pass == 1)
            text = text.simplified();
        // The small tolerance lets the last 2.5 mm step run despite rounding in the repeated
        // subtraction.
        for (double size = pass == 0 ? ValueFontMm - 0.25 : ValueFontMm;
             size >= IndicationMinMm - 1e-9; size -= 0.25) {
            font = ReportFont::font(m_scale * size);
            needed = wrappedHeight(font, width, text);
            if (needed <= mm(IndicationBoxMm))
                break;
        }
    }
    const QRectF indicationBox(x + labelWidth + mm(2), y + mm(1), width,
                               qMax(mm(IndicationBoxMm), needed));
    drawWrapped(font, indicationBox, text);
    // The returned y is at least 20 mm below the box's top, which itself lies 1 mm below y.
    return indicationBox.bottom();
}

namespace {

// Lays text out in lines of width: at word boundaries, inside a word only when one word is
// wider than a line, and at every line break the user typed.
double layOut(QTextLayout &layout, double width, QPaintDevice *device)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const QFontMetricsF metrics(layout.font(), device);
    double y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        // Each line advances by the font's line spacing, so the returned height is the number of
        // lines times the line spacing.
        y += metrics.lineSpacing();
    }
    layout.endLayout();
    return y;
}

QString withLineSeparators(QString text)
{
    // A CRLF pair becomes one break before lone CRs turn into \n, so a Windows line end does not
    // count twice. QTextLayout then breaks at each QChar::LineSeparator.
    text.replace(QLatin1String("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return text;
}

} // namespace

double HolterReportBase::wrappedHeight(const QFont &font, double width, const QString &text) const
{
    if (text.isEmpty())
        return 0;
    QTextLayout layout(withLineSeparators(text), font, m_painter->device());
    return layOut(layout, width, m_painter->device());
}

void HolterReportBase::drawWrapped(const QFont &font, const QRectF &box, const QString &text)
{
    if (text.isEmpty())
        return;
    QTextLayout layout(withLineSeparators(text), font, m_painter->device());
    // Laid out exactly as wrappedHeight measures. Only the box's width and top left are used, so
    // the text is not clipped at the box's bottom.
    layOut(layout, box.width(), m_painter->device());
    m_painter->setPen(Qt::black);
    layout.draw(m_painter, box.topLeft());
}

void HolterReportBase::drawCommentsAndSignatures(double y, const QRectF &content)
{
    y = drawSection(y, content, tr("Comments"));
    // The remarks box ends 25 mm above the content's bottom, above the signature lines.
    const QRectF comments(content.left() + mm(4), y, content.width() - mm(8),
                          content.bottom() - y - mm(25));
    drawWrapped(m_valueFont, comments, user().remarks());

    const double signY = content.bottom() - mm(10);
    const double h = lineHeight(m_labelFont) + mm(2);
    m_painter->setFont(m_labelFont);
    const double half = content.width() / 2;
    for (int i = 0; i < 2; ++i) {
        const QString label = i == 0 ? tr("Physician:") : tr("Date:");
        // Each label sits in its own half, bottom-aligned on the signature line. The line runs
        // from 2 mm after the label to 10 mm short of the half's end.
        const double left = content.left() + mm(4) + i * half;
        const double w = textWidth(m_labelFont, label);
        m_painter->drawText(QRectF(left, signY - h, w + mm(1), h), Qt::AlignLeft | Qt::AlignBottom,
                            label);
        m_painter->drawLine(QLineF(left + w + mm(2), signY, left + half - mm(10), signY));
    }
}
