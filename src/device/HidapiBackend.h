#pragma once

#include "device/HidBackend.h"

#include <QHash>
#include <QMutex>

struct hid_device_;

// HidBackend on hidapi (hidraw). Enumerate, open and close run under one process-wide mutex;
// write and read only look the handle up and then call hidapi without holding a lock, so a
// blocking read on one monitor never holds up another.
class HidapiBackend : public HidBackend
{
public:
    static constexpr unsigned short VendorId = 0xC25A;
    static constexpr unsigned short ProductId = 0x330E;

    HidapiBackend() = default;
    ~HidapiBackend() override;

    QList<QByteArray> enumerate() override;
    Handle open(const QByteArray &path) override;
    QString openError(const QByteArray &path) const override;
    int write(Handle handle, const unsigned char *report, int length) override;
    int read(Handle handle, unsigned char *report, int length, int timeoutMs) override;
    void close(Handle handle) override;

private:
    hid_device_ *device(Handle handle);

    mutable QMutex m_handlesMutex;
    QHash<Handle, hid_device_ *> m_devices;
    QHash<QByteArray, QString> m_openErrors; // path -> why its last open failed
    Handle m_nextHandle = 1;
};
