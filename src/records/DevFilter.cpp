/*
 * Maps model codes to a translatable name and a mask of supported CheckType bits, found by a
 * linear scan. A model code not in the table has no name and counts as supporting every check
 * type.
 */
#include "records/DevFilter.h"

namespace {

// All bits set, so for these models isSupport() reduces to checkType != 0.
constexpr unsigned AnyType = 0xFFFFFFFFu;

struct ModelInfo
{
    int code;
    const char *name;
    unsigned mask;
};

// Masks are CheckType bits. For example, 0x13 is ECG, oximeter and daily check, and 0x25F adds
// thermometer, pedometer, sleep monitor and Holter to those. Codes 0 and 7 share one name.
const ModelInfo kModels[] = {
    {0, QT_TRANSLATE_NOOP("DevFilter", "Vexa Pro"), 0x25F},
    {1, QT_TRANSLATE_NOOP("DevFilter", "Vexa Lite HDMI"), 0x13},
    {2, QT_TRANSLATE_NOOP("DevFilter", "Vexa Pod"), 0x7F},
    {3, QT_TRANSLATE_NOOP("DevFilter", "Vexa Plus"), AnyType},
    {4, QT_TRANSLATE_NOOP("DevFilter", "Nortava"), AnyType},
    {5, QT_TRANSLATE_NOOP("DevFilter", "Cardilo"), 0x100},
    {6, QT_TRANSLATE_NOOP("DevFilter", "Vexa Lite USB"), 0x13},
    {7, QT_TRANSLATE_NOOP("DevFilter", "Vexa Pro"), 0x7F},
    {8, QT_TRANSLATE_NOOP("DevFilter", "Vexa Pro A"), 0x3F},
    {9, QT_TRANSLATE_NOOP("DevFilter", "Animor"), 0x7F},
    {17, QT_TRANSLATE_NOOP("DevFilter", "FDA(0X11)"), AnyType},
    {18, QT_TRANSLATE_NOOP("DevFilter", "Vexa Pro X"), 0x7F},
    {49, QT_TRANSLATE_NOOP("DevFilter", "Vexa ECG"), 0x1},
};

const ModelInfo *findModel(int modelCode)
{
    for (const ModelInfo &model : kModels) {
        if (model.code == modelCode)
            return &model;
    }
    return nullptr;
}

} // namespace

QString DevFilter::modelName(int modelCode)
{
    const ModelInfo *model = findModel(modelCode);
    // tr() finds the text because QT_TRANSLATE_NOOP listed it in the "DevFilter" context.
    return model ? tr(model->name) : QString();
}

QString DevFilter::namePrefix(int modelCode)
{
    return modelCode == TactisModelCode ? QStringLiteral("Cardilo_") : QStringLiteral("Vexa_");
}

bool DevFilter::isSupport(int modelCode, unsigned checkType)
{
    const ModelInfo *model = findModel(modelCode);
    // An unknown model falls back to AnyType rather than to no support.
    const unsigned mask = model ? model->mask : AnyType;
    return (checkType & mask) != 0;
}

QString DevFilter::defaultSerialNumber(int modelCode)
{
    // Lengths differ by model: seven zeros for code 1, six for TactisModelCode, eight for every
    // other code.
    switch (modelCode) {
    case 1:
        return QStringLiteral("0000000");
    case TactisModelCode:
        return QStringLiteral("000000");
    default:
        return QStringLiteral("00000000");
    }
}
