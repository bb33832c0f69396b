#pragma once

#include <QString>

// A stored Holter recording: its start time text and its duration in seconds.
struct HolterEntry
{
    QString checktime; // "yyyyMMddHHmmss"
    qint32 duration = 0;
};
