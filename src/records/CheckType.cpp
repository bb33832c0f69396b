#include "records/CheckType.h"

#include <QCoreApplication>

QVector<int> CheckType::all()
{
    return {Ecg, Oxi, Temperature, Pedo, Daily, Spot, Slm, Nibp, DailyTactis, Holter};
}

bool CheckType::isKnown(int code)
{
    return all().contains(code);
}

QString CheckType::baseFileName(int code)
{
    switch (code) {
    case Ecg:
        return QStringLiteral("ecg.dat");
    case Oxi:
        return QStringLiteral("oxi.dat");
    case Temperature:
        return QStringLiteral("tmp.dat");
    case Pedo:
        return QStringLiteral("ped.dat");
    case Daily:
    case DailyTactis:
        return QStringLiteral("dlc.dat");
    case Spot:
        return QStringLiteral("spc.dat");
    case Slm:
        return QStringLiteral("slm.dat");
    case Nibp:
        return QStringLiteral("nibp.dat");
    default:
        return QString();
    }
}

QString CheckType::listFileName(int code, int userIndex)
{
    switch (code) {
    case Pedo:
    case Daily:
    case Spot:
    case Nibp:
        return QString::number(userIndex) + baseFileName(code);
    case DailyTactis:
        return QStringLiteral("1dlc.dat");
    case Holter:
        return QStringLiteral("waveFile");
    default:
        return baseFileName(code);
    }
}

QString CheckType::tableName(int code)
{
    switch (code) {
    case Ecg:
        return QStringLiteral("tb_ecg");
    case Oxi:
        return QStringLiteral("tb_oxi");
    case Temperature:
        return QStringLiteral("tb_temperature");
    case Pedo:
        return QStringLiteral("tb_pedo");
    case Daily:
        return QStringLiteral("tb_dailycheck");
    case Spot:
        return QStringLiteral("tb_spotcheck");
    case Slm:
        return QStringLiteral("tb_slm");
    case Nibp:
        return QStringLiteral("tb_nibp");
    case DailyTactis:
        return QStringLiteral("tb_dailycheck_tactis");
    case Holter:
        return QStringLiteral("tb_holter");
    default:
        return QString();
    }
}

bool CheckType::isUserBound(int code)
{
    return code == Pedo || code == Daily || code == Spot || code == Nibp || code == Holter;
}
