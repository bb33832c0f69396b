#include "ui/items/EcgTexts.h"

#include "base/LocaleFormats.h"
#include "records/CheckHelper.h"

namespace {
const QString dashes = QStringLiteral("--");
}

QString EcgTexts::hr(const EcgWaveHeader *h)
{
    if (!h)
        return dashes;
    const int v = h->hr;
    return CheckHelper::isValidHeartRate(v) ? CheckHelper::perMinuteText(v) : dashes;
}

QString EcgTexts::qrs(const EcgWaveHeader *h)
{
    if (!h)
        return dashes;
    const int v = h->qrs;
    return CheckHelper::isValidQrs(v) ? LocaleFormats().quantity(v, 0, QStringLiteral("ms"))
                                      : dashes;
}

QString EcgTexts::qtQtc(const EcgWaveHeader *h)
{
    const int qt = h ? h->qt : 0;
    const int qtc = h ? h->qtc : 0;
    const QString qtText = h && CheckHelper::isValidQt(qt) ? QString::asprintf("%d", qt) : dashes;
    const QString qtcText =
        h && CheckHelper::isValidQtc(qtc) ? QString::asprintf("%d", qtc) : dashes;
    return qtText + QLatin1Char('/') + qtcText + LocaleFormats().unitSpace() + QStringLiteral("ms");
}

QString EcgTexts::st(const EcgWaveHeader *h)
{
    const int v = h ? h->st : 0;
    if (!h || !CheckHelper::isValidSt(v))
        return dashes;
    return CheckHelper::stText(v);
}

QString EcgTexts::duration(bool loaded, int seconds)
{
    return loaded ? QStringLiteral("%1s").arg(seconds) : dashes;
}
