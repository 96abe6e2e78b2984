#pragma once

#include <string>
#include <string_view>

#include "core/enums/eWorkerType.h"

// Conversions between enumerations and the names the tables and the save use for them.
class GlobalEnum {
public:
    GlobalEnum() = delete;

    // The worker kind of a worker-hut line: "bldg_workerhut_01" jewels, "_02" gold, "_03" wood;
    // None for every other name.
    static eWorkerType ReplaceWorkerType(std::string_view line);
    // The worker-hut line of a worker kind; "" for None and Enhance.
    static std::string ReplaceWorkerString(eWorkerType type);
};
