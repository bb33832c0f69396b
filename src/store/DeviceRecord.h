/*
 * Holds the columns of one stored device as plain values, each with a getter and setter; isEmpty
 * is its only logic and depends on the serial number alone.
 */
#pragma once

#include <QString>

// A stored device as the record store returns it (one row of tb_device), read by the device
// tree and the device card. online is set by the caller.
class DeviceRecord
{
public:
    // Only the serial number counts: a default-constructed record is empty, while one with a
    // serial number and every other field unset is not.
    bool isEmpty() const { return m_sn.isEmpty(); }

    QString sn() const { return m_sn; }
    void setSn(const QString &sn) { m_sn = sn; }
    QString dispname() const { return m_dispname; }
    void setDispname(const QString &dispname) { m_dispname = dispname; }
    int hwMajor() const { return m_hwMajor; }
    void setHwMajor(int hwMajor) { m_hwMajor = hwMajor; }
    int hwMinor() const { return m_hwMinor; }
    void setHwMinor(int hwMinor) { m_hwMinor = hwMinor; }
    int bootloaderVer() const { return m_bootloaderVer; }
    void setBootloaderVer(int bootloaderVer) { m_bootloaderVer = bootloaderVer; }
    int lockBit() const { return m_lockBit; }
    void setLockBit(int lockBit) { m_lockBit = lockBit; }
    quint16 hardwareVer() const { return m_hardwareVer; }
    void setHardwareVer(quint16 hardwareVer) { m_hardwareVer = hardwareVer; }
    int appVer() const { return m_appVer; }
    void setAppVer(int appVer) { m_appVer = appVer; }
    int languageVer() const { return m_languageVer; }
    void setLanguageVer(int languageVer) { m_languageVer = languageVer; }
    int agreementVer() const { return m_agreementVer; }
    void setAgreementVer(int agreementVer) { m_agreementVer = agreementVer; }
    bool online() const { return m_online; }
    void setOnline(bool online) { m_online = online; }

private:
    QString m_sn;
    QString m_dispname;
    // Numeric fields start at 0, so a record whose setters were never called reads as zeros rather
    // than indeterminate values.
    int m_hwMajor = 0;
    int m_hwMinor = 0;
    int m_bootloaderVer = 0;
    int m_lockBit = 0;
    // The hardware version alone is an unsigned 16-bit value, so a setter argument above 65535
    // wraps on conversion.
    quint16 m_hardwareVer = 0;
    int m_appVer = 0;
    int m_languageVer = 0;
    int m_agreementVer = 0;
    bool m_online = false;
};
