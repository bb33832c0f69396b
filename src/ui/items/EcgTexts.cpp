/*
 * Each function asks Quantity for the stored value of one wave quantity, from the record and the
 * header, and formats it. When no value is returned it falls back to a file-local "--".
 */
#include "ui/items/EcgTexts.h"

#include "base/LocaleFormats.h"
#include "records/CheckHelper.h"
#include "records/Quantity.h"

namespace {
const QString dashes = QStringLiteral("--");
}

QString EcgTexts::hr(int kind, const void *record, const EcgWaveHeader *h)
{
    const auto v = Quantity::stored(Quantity::WaveHr, kind, record, h);
    return v ? CheckHelper::perMinuteText(int(*v)) : dashes;
}

QString EcgTexts::qrs(int kind, const void *record, const EcgWaveHeader *h)
{
    const auto v = Quantity::stored(Quantity::WaveQrs, kind, record, h);
    return v ? LocaleFormats().quantity(int(*v), 0, QStringLiteral("ms")) : dashes;
}

QString EcgTexts::qtQtc(int kind, const void *record, const EcgWaveHeader *h)
{
    const auto qt = Quantity::stored(Quantity::WaveQt, kind, record, h);
    const auto qtc = Quantity::stored(Quantity::WaveQtc, kind, record, h);
    // Each half falls back on its own: QT 380 with no QTc gives "380/--", followed by the unit
    // space and "ms".
    const QString qtText = qt ? QString::number(*qt) : dashes;
    const QString qtcText = qtc ? QString::number(*qtc) : dashes;
    return qtText + QLatin1Char('/') + qtcText + LocaleFormats().unitSpace() + QStringLiteral("ms");
}

QString EcgTexts::st(int kind, const void *record, const EcgWaveHeader *h)
{
    const auto v = Quantity::stored(Quantity::WaveSt, kind, record, h);
    return v ? CheckHelper::stText(int(*v)) : dashes;
}

QString EcgTexts::duration(bool loaded, int seconds)
{
    // For example, 30 seconds gives "30s", with no space before the unit.
    return loaded ? QStringLiteral("%1s").arg(seconds) : dashes;
}
