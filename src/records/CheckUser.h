#pragma once

#include <QDate>
#include <QObject>
#include <QString>

struct UserFileRecord;
struct ExtUserFileRecord;

// User id of the records that belong to the device rather than a person, of a default
// CheckUser, and of a Holter recording whose person is not found.
inline const char NO_USER_ID[] = "ab3xc8f4dde5p";

// A person: from the monitor's user files, from the store, or the patient block of a report.
// Copying copies every field (the QObject part is not copied).
class CheckUser : public QObject
{
    Q_OBJECT

public:
    explicit CheckUser(QObject *parent = nullptr);
    CheckUser(const CheckUser &other);
    CheckUser &operator=(const CheckUser &other);

    // The keys of the two kinds of monitor person never meet: a plain user's is sn + name, a
    // spot-check user's sn + "#id=" + medical id, and a plain name that begins with "#" gets a
    // second "#" in front (sn + "##..."). Serial numbers hold no "#".
    static QString plainUserKey(const QString &sn, const QString &name);
    static QString spotCheckUserKey(const QString &sn, const QString &medicalId);
    // A plain user of usr.dat: userid = plainUserKey(sn, name as UTF-8), name as Latin-1, sex
    // as stored.
    static CheckUser fromUserFile(const UserFileRecord &record, const QString &sn);
    // An extended user of xusr.dat: userid = spotCheckUserKey(sn, medical id as UTF-8); sex
    // 1 -> 0 (male), 2 -> 1 (female), anything else -> 2 (unknown).
    static CheckUser fromExtUserFile(const ExtUserFileRecord &record, const QString &sn);

    // Restores every default.
    void reset();

    QDate birthday() const { return m_birthday; }
    void setBirthday(const QDate &birthday) { m_birthday = birthday; }
    QString medicalid() const { return m_medicalid; }
    void setMedicalid(const QString &medicalid) { m_medicalid = medicalid; }
    int isXUser() const { return m_isXUser; }
    void setIsXUser(int isXUser) { m_isXUser = isXUser; }
    QString userid() const { return m_userid; }
    void setUserid(const QString &userid) { m_userid = userid; }
    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    QString remarks() const { return m_remarks; }
    void setRemarks(const QString &remarks) { m_remarks = remarks; }
    int sex() const { return m_sex; }
    void setSex(int sex) { m_sex = sex; }
    quint16 height() const { return m_height; }
    void setHeight(quint16 height) { m_height = height; }
    quint16 weight() const { return m_weight; }
    void setWeight(quint16 weight) { m_weight = weight; }
    quint16 age() const { return m_age; }
    void setAge(quint16 age) { m_age = age; }
    QString physician() const { return m_physician; }
    void setPhysician(const QString &physician) { m_physician = physician; }
    QString indication() const { return m_indication; }
    void setIndication(const QString &indication) { m_indication = indication; }
    bool isEmpty() const { return m_isEmpty; }
    void setIsEmpty(bool isEmpty) { m_isEmpty = isEmpty; }

    // Sex code of a person whose sex is not known (the default).
    static constexpr int UnknownSex = 2;
    // Translated "Male" for 0, "Female" for 1, the empty text otherwise.
    QString sexText() const;
    // Whether a birthday is known: not the default (null) date, nor the 1 January 1900 that
    // stands for "no birthday" in the monitor's and the store's records. Its display form is
    // CheckHelper::birthdayText().
    bool hasBirthday() const;

private:
    void copyFields(const CheckUser &other);

    // Unknown until a source states them: a medical document never shows an invented value.
    QDate m_birthday;
    QString m_medicalid;
    int m_isXUser = 0;
    QString m_userid = QString::fromLatin1(NO_USER_ID);
    QString m_name;
    QString m_remarks;
    int m_sex = UnknownSex;
    quint16 m_height = 0;
    quint16 m_weight = 0;
    quint16 m_age = 0;
    QString m_physician;
    QString m_indication;
    bool m_isEmpty = true;
};
