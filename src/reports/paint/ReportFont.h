#pragma once

#include <QFont>
#include <QString>

// The one font every report is drawn with, on screen, on paper, in PDF and JPG.
//
// Liberation Sans is metric-compatible with Arial, so the millimetre layout of the pages
// holds, and it is chosen by its own family name: "Arial" is only an alias that fontconfig
// resolves to whatever happens to be installed (Liberation Sans, Nimbus Sans, DejaVu Sans),
// and a page measured with one of them and drawn with another clips its captions.
//
// The fonts made here carry their family list and every other property explicitly, so a
// style sheet or a widget's font never leaks into a report painter.
class ReportFont
{
public:
    // The declared family.
    static QString declaredFamily();
    // The family in use: the declared one when it is installed, else the nearest sans font.
    static QString family();
    // True when the declared family resolves to an installed font.
    static bool isDeclaredAvailable();
    // The start-up check: empty when the declared family resolved, else the line to log.
    static QString startupProblem();

    // The report font at a pixel size (truncated toward zero, at least 1).
    static QFont font(double pixels, int weight = QFont::Normal, bool underline = false);
};
