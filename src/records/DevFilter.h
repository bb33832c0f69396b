#pragma once

#include <QObject>
#include <QString>

// Fixed knowledge about monitor models, keyed by the model code (byte 0 of the device
// information block): model name, display-name prefix, supported check types and family.
// Only static functions; the class exists as the translation context of the model names.
class DevFilter : public QObject
{
    Q_OBJECT

public:
    // Model code of the one model of the Tactis family; every other code is VexaPro.
    static constexpr int TactisModelCode = 5;

    static QString modelName(int modelCode);
    static QString namePrefix(int modelCode);
    // True when checkType shares a bit with the model's mask; for models without a mask
    // ("any"), true when checkType is not zero.
    static bool isSupport(int modelCode, unsigned checkType);
    static bool isTactis(int modelCode) { return modelCode == TactisModelCode; }
    // Serial number given to a monitor that reports an empty one.
    static QString defaultSerialNumber(int modelCode);
};
