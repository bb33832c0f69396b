#pragma once

#include <QPen>
#include <QRectF>

class HolterReport;
class QPainter;

// Paints one minute of a Holter recording as a strip: a grid of 7 rows (each 4 large
// squares of 5 small ones, 20 lines per row) across 10 seconds (250 small divisions, a
// medium line every 5 and a major one every 25), calibration marks, and six 10-second rows of 1250
// samples whose baselines lie on the inner row boundaries, half a row per millivolt. Shared by the
// detail view and the strip report.
class HolterStripPainter
{
public:
    static constexpr int Rows = 7;
    static constexpr int WaveRows = 6;
    static constexpr int SamplesPerRow = 1250;

    // lineWidth: pen width of the grid and the wave in device pixels.
    explicit HolterStripPainter(double lineWidth = 1.0);

    void paintGrid(QPainter &painter, const QRectF &strip) const;
    // Calibration: a 1 mV pulse, 0.2 s wide, left of the strip on the first baseline,
    // labelled "1mv", and a 1-second bar under the strip's left end labelled "1s" (both in the
    // painter's font, spaced as the language writes a number and its unit).
    void paintCalibration(QPainter &painter, const QRectF &strip) const;
    void paintWave(QPainter &painter, const QRectF &strip, const HolterReport &report,
                   int minute) const;

private:
    QPen m_fine;
    QPen m_medium;
    QPen m_major;
    QPen m_wave;
};
