/*
 * Answers each per-code question from the CheckKind row of the code. An unknown code gives the
 * empty text or false, never an error.
 */
#include "records/CheckType.h"

#include "records/CheckKind.h"

QVector<int> CheckType::all()
{
    QVector<int> codes;
    for (const CheckKind &kind : CheckKind::all())
        codes.append(kind.code);
    return codes;
}

bool CheckType::isKnown(int code)
{
    return CheckKind::find(code) != nullptr;
}

QString CheckType::baseFileName(int code)
{
    const CheckKind *kind = CheckKind::find(code);
    return kind ? QString::fromLatin1(kind->baseFile) : QString();
}

QString CheckType::listFileName(int code, int userIndex)
{
    const CheckKind *kind = CheckKind::find(code);
    if (!kind)
        return QString();
    // listFile wins over the owner: 0x100 gives "1dlc.dat", and 0x200 gives "waveFile" although it
    // is person-bound.
    if (kind->listFile)
        return QString::fromLatin1(kind->listFile);
    // PersonIndex kinds take no prefix, since their person is named inside the file. For example,
    // code 8 with userIndex 3 gives "3ped.dat".
    if (kind->owner == CheckKind::Owner::Person || kind->owner == CheckKind::Owner::ExtPerson)
        return QString::number(userIndex) + baseFileName(code);
    return baseFileName(code);
}

QString CheckType::tableName(int code)
{
    const CheckKind *kind = CheckKind::find(code);
    return kind ? QString::fromLatin1(kind->table) : QString();
}

bool CheckType::isUserBound(int code)
{
    const CheckKind *kind = CheckKind::find(code);
    return kind && kind->isPersonBound();
}
