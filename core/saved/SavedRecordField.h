#pragma once

#include "platform/serial/NrbfRecord.h"

// One field of a saved record, stored under its own C++ name.
#define KV_SAVED_FIELD(Record, field) \
    platform::serial::NrbfField {     \
#field, &Record::field        \
    }
