#pragma once

#include <QImage>
#include <QString>

class BasePaintHelper;

// All pages of a report in one tall image at 5 pixels per millimetre: 1050 pixels wide,
// pageCount x 1495 high, pages of 1050 x 1485 from y = 5 on, background (238, 243, 250).
// The image declares that density (5000 dots per metre), so printed at its own size it keeps
// 25 mm/s and 10 mm/mV.
class ReportImage
{
public:
    static constexpr float Scale = 5.0f;
    static constexpr int PageWidth = 1050;
    static constexpr int PageHeight = 1485;
    static constexpr int PageStep = 1495;
    static constexpr int DotsPerMetre = 5000;

    static QImage render(BasePaintHelper &helper);
    // JPG at quality 100, written whole or not at all (OutputFile); false, with no file at
    // path and an earlier one untouched, when it cannot be written. error, if given, says why.
    static bool saveJpg(const QImage &image, const QString &path, QString *error = nullptr);
};
