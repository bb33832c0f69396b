/*
 * Builds the verdict text of a HeartCheck result code. 0 and all bits set have their own texts.
 * Any other code lists the text of each set bit from 0 to 10, in bit order.
 */
#include "reports/EcgDiagnosis.h"

#include <QCoreApplication>
#include <QStringList>

QString EcgDiagnosis::text(quint32 resultCode)
{
    if (resultCode == 0)
        return QCoreApplication::translate("ReportHelper", "Regular electrocardiogram(ECG)");
    if (resultCode == 0xFFFFFFFFu)
        return QCoreApplication::translate("ReportHelper", "Unable to Analyze");
    // The position in this list is the bit number: entry 0 is bit 0 and entry 10 is bit 10.
    const QStringList bits{
        QCoreApplication::translate("ReportHelper", "Fast heart rate, tachycardia"),
        QCoreApplication::translate("ReportHelper", "Slow heart rate, bradycardia"),
        QCoreApplication::translate("ReportHelper", "Irregular heartbeat"),
        QCoreApplication::translate("ReportHelper", "Suspected Premature Beat(PVC)"),
        QCoreApplication::translate("ReportHelper", "Suspected Heartbeat Pause"),
        QCoreApplication::translate("ReportHelper", "Suspected Atrial Fibrillation (AF)"),
        QCoreApplication::translate("ReportHelper", "QRS interval is too wide"),
        QCoreApplication::translate("ReportHelper", "QTc interval prolongation"),
        QCoreApplication::translate("ReportHelper", "QTc interval is too short"),
        QCoreApplication::translate("ReportHelper", "ST segment elevation"),
        QCoreApplication::translate("ReportHelper", "ST segment depression")};
    QStringList texts;
    // Bits above 10 have no text and are ignored, so a code with only those bits set gives an
    // empty string. For example, 0x5 sets bits 0 and 2 and gives "Fast heart rate, tachycardia;
    // Irregular heartbeat".
    for (int bit = 0; bit < bits.size(); ++bit) {
        if (resultCode & (1u << bit))
            texts.append(bits.at(bit));
    }
    return texts.join(QStringLiteral("; "));
}
