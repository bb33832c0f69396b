#pragma once

#include <QtGlobal>
#include <cstddef>

// The monitor's files are little-endian packed records, copied into and out of the structs
// byte for byte; each struct's size and field offsets are checked at compile time.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the file records are read in host order");

#define VEXA_FIELD_AT(type, field, offset)                                                         \
    static_assert(offsetof(type, field) == (offset), #type "::" #field " at byte " #offset)
