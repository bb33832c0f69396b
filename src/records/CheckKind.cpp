/*
 * Keeps one static table of check kinds, built on the first call to all() and living for the rest
 * of the program, and answers lookups over it. find() scans the rows in order and returns a
 * pointer into that table, so the pointer never dangles. allCodes() ORs every row's code into one
 * mask. Names are only marked with QT_TRANSLATE_NOOP, so the translation happens where a name is
 * shown, in the context "CheckHelper".
 */
#include "records/CheckKind.h"

#include <QCoreApplication>

const QVector<CheckKind> &CheckKind::all()
{
    using O = Owner;
    using D = Detail;
    // Rows stay in ascending code order, as all() promises, and each code is its own single bit,
    // so allCodes() gives 0x3FF for these ten rows. A null listFile means the monitor's file is
    // the base name, with a user-index prefix for person-bound kinds.
    static const QVector<CheckKind> kinds = {
        {0x001, QT_TRANSLATE_NOOP("CheckHelper", "ECG Recorder"), ":/treeEcg", "ecg.dat", nullptr,
         "tb_ecg", O::Device, D::EcgWave},
        {0x002, QT_TRANSLATE_NOOP("CheckHelper", "Pulse Oximeter"), ":/treeOxi", "oxi.dat", nullptr,
         "tb_oxi", O::Device, D::None},
        {0x004, QT_TRANSLATE_NOOP("CheckHelper", "Thermometer"), ":/treeTemp", "tmp.dat", nullptr,
         "tb_temperature", O::Device, D::None},
        {0x008, QT_TRANSLATE_NOOP("CheckHelper", "Pedometer"), ":/treePedo", "ped.dat", nullptr,
         "tb_pedo", O::Person, D::None},
        {0x010, QT_TRANSLATE_NOOP("CheckHelper", "Daily Check"), ":/treeDaily", "dlc.dat", nullptr,
         "tb_dailycheck", O::Person, D::EcgWave},
        {0x020, QT_TRANSLATE_NOOP("CheckHelper", "Spot Check"), ":/treeDaily", "spc.dat", nullptr,
         "tb_spotcheck", O::ExtPerson, D::EcgWave},
        {0x040, QT_TRANSLATE_NOOP("CheckHelper", "Sleep Monitor"), ":/treeSlm", "slm.dat", nullptr,
         "tb_slm", O::Device, D::Oximetry},
        {0x080, QT_TRANSLATE_NOOP("CheckHelper", "NIBP"), ":/treeNibp", "nibp.dat", nullptr,
         "tb_nibp", O::Person, D::None},
        // The daily check of the second family: always the one file "1dlc.dat".
        {0x100, QT_TRANSLATE_NOOP("CheckHelper", "HeartCheck"), ":/treeEcg", "dlc.dat", "1dlc.dat",
         "tb_dailycheck_tactis", O::Device, D::HeartCheckWave},
        // The recording is left in the download as "waveFile"; it has no list file.
        {0x200, QT_TRANSLATE_NOOP("CheckHelper", "ECG Holter"), ":/treeEcg", "", "waveFile",
         "tb_holter", O::PersonIndex, D::Holter},
    };
    return kinds;
}

const CheckKind *CheckKind::find(int code)
{
    // A linear scan over ten rows; the first row with the code wins.
    for (const CheckKind &kind : all()) {
        if (kind.code == code)
            return &kind;
    }
    return nullptr;
}

int CheckKind::allCodes()
{
    int codes = 0;
    for (const CheckKind &kind : all())
        codes |= kind.code;
    return codes;
}
