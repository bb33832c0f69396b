#pragma once

#include <QString>

// A person of a device as the tree lists it: user id, label (the medical identifier for
// extended users, the name otherwise) and the number of the person's records of one type.
struct DeviceUserEntry
{
    QString userid;
    QString label;
    int count = 0;
};
