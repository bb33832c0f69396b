#pragma once

#include <QPolygon>
#include <QRect>
#include <QVector>

class HolterReport;

// The wave rows of one page of a whole Holter recording: each minute takes two rows of
// 3750 samples (30 s), rowsPerPage rows per page, so a page holds rowsPerPage / 2 minutes.
// A row's baseline is its vertical middle, half a row height per millivolt. The page stops
// before a minute that is not wholly there (fewer than 7500 samples left, or past the
// whole minutes of the recording), so a trailing partial minute is never drawn.
// Shared by the full-recording view and the report's wave pages.
class HolterPageRows
{
public:
    static constexpr int SamplesPerRow = 3750;

    struct Row
    {
        int minute = 0; // minute index in the recording
        bool firstOfMinute = false;
        QRect area;    // the row's band in device pixels
        QPolygon line; // whole-pixel polyline
    };

    // Pages of whole minutes, rounded up: minutes / (rowsPerPage / 2).
    static int pageCount(const HolterReport &report, int rowsPerPage);
    // The rows of page (1-based) laid out in content.
    static QVector<Row> rows(const HolterReport &report, int page, int rowsPerPage,
                             const QRect &content);
};
