/*
 * Chooses the report font family once per process and builds fully specified QFonts from it.
 * family() keeps the result of its first lookup. isDeclaredAvailable() and startupProblem() query
 * the font database on every call, so they can disagree with family() once the installed fonts
 * change.
 */
#include "reports/paint/ReportFont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace {

QString resolveFamily()
{
    if (ReportFont::isDeclaredAvailable())
        return ReportFont::declaredFamily();
    // The nearest sans font fontconfig knows of.
    QFont sans(QStringLiteral("sans-serif"));
    sans.setStyleHint(QFont::SansSerif);
    return QFontInfo(sans).family();
}

} // namespace

QString ReportFont::declaredFamily()
{
    return QStringLiteral("Liberation Sans");
}

bool ReportFont::isDeclaredAvailable()
{
    return QFontDatabase().families().contains(declaredFamily(), Qt::CaseInsensitive);
}

QString ReportFont::family()
{
    // Worked out on first use and kept for the life of the process.
    static const QString resolved = resolveFamily();
    return resolved;
}

QString ReportFont::startupProblem()
{
    if (isDeclaredAvailable())
        return QString();
    return QStringLiteral("Report font ") + declaredFamily() +
           QStringLiteral(" is not installed (Debian package fonts-liberation2); reports use ") +
           family() + QStringLiteral(" and their layout may differ.");
}

QFont ReportFont::font(double pixels, int weight, bool underline)
{
    QFont font(family());
    font.setFamilies(QStringList{family()});
    font.setStyleHint(QFont::SansSerif);
    // The size is truncated: at scale 5 a 3.2 mm font is 16 px; at 11.81 it is 37.79, so 37 px.
    font.setPixelSize(qMax(1, int(pixels)));
    font.setWeight(weight);
    font.setUnderline(underline);
    font.setItalic(false);
    font.setStretch(QFont::Unstretched);
    font.setLetterSpacing(QFont::PercentageSpacing, 100);
    font.setWordSpacing(0);
    font.setKerning(true);
    font.setCapitalization(QFont::MixedCase);
    // Every property counts as set: a painter on a styled widget resolves nothing from it.
    font.resolve(QFont::AllPropertiesResolved);
    return font;
}
