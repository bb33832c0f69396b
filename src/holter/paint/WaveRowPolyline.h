#pragma once

#include "records/EcgSignal.h"

#include <QPolygon>
#include <QRect>

#include <vector>

// One row of a long wave as a polyline in whole-pixel coordinates. Each pixel column of the
// row gets the minimum and the maximum of the samples that fall on it (in the order they
// occur), so a peak is never lost between two columns and the point count follows the
// width, not the sample count. Samples beyond +-30000 are left out; y is clamped to the row
// area; the row ends where the samples end.
class WaveRowPolyline
{
public:
    static constexpr int Limit = EcgSignal::InvalidSampleLimit;

    // samples[first, first + count) across area.width() columns starting at area.left();
    // a value v lies at baseline - v * pixelsPerUnit.
    static QPolygon build(const std::vector<qint16> &samples, qint64 first, qint64 count,
                          const QRect &area, double baseline, double pixelsPerUnit);
};
