/*
 * Builds persons from the monitor's user-file records and gives them store keys. The key text goes
 * through keyText(), while the shown name and medical id are always read as Latin-1. copyFields()
 * is the one field-by-field copy, shared by the copy constructor, assignment and reset().
 */
#include "records/CheckUser.h"

#include "records/UserFileRecords.h"

#include <QTextCodec>

namespace {

// The text of a name or medical id in a person's key. Bytes that are valid UTF-8 are read as
// UTF-8 (so every key stored so far stays the same); others as Latin-1, where UTF-8 would turn
// different accented letters into the same replacement characters and merge two persons.
QString keyText(const QByteArray &bytes)
{
    // The state counts the bytes UTF-8 could not decode, and the bytes left over from a sequence
    // cut off at the end.
    QTextCodec::ConverterState state;
    const QString text =
        QTextCodec::codecForMib(106)->toUnicode(bytes.constData(), bytes.size(), &state);
    // Both counts must be zero: a name ending in half a UTF-8 sequence also falls back to Latin-1.
    if (state.invalidChars == 0 && state.remainingChars == 0)
        return text;
    return QString::fromLatin1(bytes);
}

} // namespace

CheckUser::CheckUser(QObject *parent) : QObject(parent) {}

// QObject cannot be copied, so the base is built without a parent, and a copy never joins the
// source's object tree.
CheckUser::CheckUser(const CheckUser &other) : QObject(nullptr)
{
    copyFields(other);
}

CheckUser &CheckUser::operator=(const CheckUser &other)
{
    // Self-assignment would only copy each field onto itself, so it is skipped.
    if (this != &other)
        copyFields(other);
    return *this;
}

void CheckUser::copyFields(const CheckUser &other)
{
    m_birthday = other.m_birthday;
    m_medicalid = other.m_medicalid;
    m_isXUser = other.m_isXUser;
    m_userid = other.m_userid;
    m_name = other.m_name;
    m_remarks = other.m_remarks;
    m_sex = other.m_sex;
    m_height = other.m_height;
    m_weight = other.m_weight;
    m_age = other.m_age;
    m_physician = other.m_physician;
    m_indication = other.m_indication;
    m_isEmpty = other.m_isEmpty;
}

void CheckUser::reset()
{
    // Copying from a fresh temporary keeps the defaults in one place, the member initializers.
    copyFields(CheckUser());
}

QString CheckUser::plainUserKey(const QString &sn, const QString &name)
{
    // With sn "A1", the name "#x" gives "A1##x" and "Bo" gives "A1Bo". A plain key therefore never
    // has "#i" right after its first "#", as a spot-check key "A1#id=..." does.
    return name.startsWith(QLatin1Char('#')) ? sn + QLatin1Char('#') + name : sn + name;
}

QString CheckUser::spotCheckUserKey(const QString &sn, const QString &medicalId)
{
    return sn + QStringLiteral("#id=") + medicalId;
}

CheckUser CheckUser::fromUserFile(const UserFileRecord &record, const QString &sn)
{
    CheckUser user;
    const QByteArray name = record.nameBytes();
    user.m_userid = plainUserKey(sn, keyText(name));
    user.m_name = QString::fromLatin1(name);
    user.m_sex = record.sex;
    // A stored date that is not a real date gives an invalid QDate, so hasBirthday() reports false
    // for it.
    user.m_birthday = QDate(record.birthYear, record.birthMonth, record.birthDay);
    user.m_weight = record.weight;
    user.m_height = record.height;
    user.m_age = 0;
    user.m_isXUser = 0;
    user.m_medicalid.clear();
    user.m_isEmpty = false;
    return user;
}

CheckUser CheckUser::fromExtUserFile(const ExtUserFileRecord &record, const QString &sn)
{
    CheckUser user;
    const QByteArray medicalId = record.medicalIdBytes();
    user.m_userid = spotCheckUserKey(sn, keyText(medicalId));
    user.m_medicalid = QString::fromLatin1(medicalId);
    user.m_name = QString::fromLatin1(record.nameBytes());
    // For example, a stored 2 becomes 1 (female), and a 0 becomes UnknownSex.
    user.m_sex = record.sex == 1 ? 0 : record.sex == 2 ? 1 : UnknownSex;
    user.m_height = record.height;
    user.m_weight = record.weight;
    user.m_age = record.age;
    user.m_isXUser = 1;
    user.m_isEmpty = false;
    return user;
}

QString CheckUser::sexText() const
{
    if (m_sex == 0)
        return tr("Male");
    if (m_sex == 1)
        return tr("Female");
    return QString();
}

bool CheckUser::hasBirthday() const
{
    // A default-built QDate is null and therefore invalid.
    return m_birthday.isValid() && m_birthday != QDate(1900, 1, 1);
}
