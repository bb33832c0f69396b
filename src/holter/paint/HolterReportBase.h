#pragma once

#include "holter/paint/HolterReportData.h"
#include "reports/paint/BasePaintHelper.h"

#include <QFont>
#include <QList>
#include <QPair>

class CheckUser;

// What the Holter report and the strip report share: the recording they paint, their five
// report fonts (ReportFont), and the blocks both pages are built of (title with a logo, section
// headings, label and value pairs, the patient's information, comments and signature lines).
// Each block takes the y where it starts and returns the y below it, in device pixels.
class HolterReportBase : public BasePaintHelper
{
    Q_OBJECT
public:
    explicit HolterReportBase(QObject *parent = nullptr);

    // Takes a HolterReportData; false for data of another kind.
    bool setRecord(const PaintRecord &data) override;
    // Builds the fonts for the current scale.
    void initStyle() override;

    // The value font's pixel size, and the smallest the indications are set in (mm), before
    // their box grows; the box's own height (mm).
    static constexpr double ValueFontMm = 4.0;
    static constexpr double IndicationMinMm = 2.5;
    static constexpr double IndicationBoxMm = 20.0;

protected:
    using Pairs = QList<QPair<QString, QString>>;

    const CheckUser &user() const;
    double lineHeight(const QFont &font) const;

    // The title centred, the logo at the left, a rule under both.
    double drawTitle(const QRectF &content, const QString &logo, const QString &title);
    double drawSection(double y, const QRectF &content, const QString &title);
    // Label and value pairs in columns of the content width.
    double drawPairs(double y, const QRectF &content, const Pairs &pairs, int columns);
    // "Patient Information": name, physician, ID, gender, birthday and the indications.
    double drawPatientInformation(double y, const QRectF &content);
    // "Comments" with the remarks down to the signature lines at the bottom of content.
    void drawCommentsAndSignatures(double y, const QRectF &content);

    // Height of text wrapped to width (word boundaries, a too-long word anywhere, line
    // breaks kept), and drawing it from box's top left; nothing of it is cut.
    double wrappedHeight(const QFont &font, double width, const QString &text) const;
    void drawWrapped(const QFont &font, const QRectF &box, const QString &text);

    HolterReportData m_data;
    QFont m_textFont;
    QFont m_titleFont;
    QFont m_sectionFont;
    QFont m_labelFont;
    QFont m_valueFont;
};
