/*
 * Converts worker kinds to worker-hut lines and back by searching one shared table, so a new pair
 * is added in one place.
 */
#include "core/registry/GlobalEnum.h"

namespace {

struct WorkerLine {
    eWorkerType type;
    std::string_view line;
};

// Each kind and each line appears once, which keeps the two conversions inverse to each other.
constexpr WorkerLine kWorkerLines[] = {
    {eWorkerType::JewelWorker, "bldg_workerhut_01"},
    {eWorkerType::GoldWorker, "bldg_workerhut_02"},
    {eWorkerType::WoodWorker, "bldg_workerhut_03"},
};

}  // namespace

eWorkerType GlobalEnum::ReplaceWorkerType(std::string_view line) {
    for (const WorkerLine& w : kWorkerLines)
        if (w.line == line) return w.type;
    return eWorkerType::None;
}

std::string GlobalEnum::ReplaceWorkerString(eWorkerType type) {
    for (const WorkerLine& w : kWorkerLines)
        if (w.type == type) return std::string(w.line);
    return "";
}
