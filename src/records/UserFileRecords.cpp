/*
 * Gives the zero-terminated name and medical-id fields as bytes, each read over its whole fixed
 * size.
 */
#include "records/UserFileRecords.h"

#include "records/FixedText.h"

QByteArray UserFileRecord::nameBytes() const
{
    return FixedText::read(name, sizeof(name));
}

QByteArray ExtUserFileRecord::medicalIdBytes() const
{
    return FixedText::read(medicalId, sizeof(medicalId));
}

QByteArray ExtUserFileRecord::nameBytes() const
{
    return FixedText::read(name, sizeof(name));
}
