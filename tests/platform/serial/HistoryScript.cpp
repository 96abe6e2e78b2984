/*
 * Reads .case files into HistoryCase values and sends each one to the replay function for its root
 * type. The declaration line is the exact key into a table of replay instantiations, and a
 * declaration without an entry throws. A new root type therefore needs an entry here or in
 * addLargeRoots.
 */
#include "tests/platform/serial/HistoryScript.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

#include "tests/platform/serial/HistoryReplay.h"

namespace {

using namespace history;

// The table is built on the first call and then shared, so the iterators ReplayHistory gets from
// separate calls belong to the same map.
const RootTable& roots() {
    static const RootTable table = [] {
        RootTable t = {
            {"list int", replay<NetList<int32_t>>},
            {"list ePrefabs", replay<NetList<ePrefabs>>},
            {"list Item", replay<NetList<Item>>},
            {"dict int Item", replay<NetDictionary<int32_t, Item>>},
            {"dict int int", replay<NetDictionary<int32_t, int32_t>>},
            {"dict string int", replay<NetDictionary<std::string, int32_t>>},
            {"record WaveData", replay<WaveData>},
            {"record AutoBalanceData", replay<AutoBalanceData>},
            {"record GateData", replay<GateData>},
            {"record MinionData", replay<MinionData>},
            {"record InterstitialData", replay<InterstitialData>},
        };
        addLargeRoots(t);
        return t;
    }();
    return table;
}

}  // namespace

HistoryCase ReadHistoryCase(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot open " + path);
    HistoryCase c;
    c.name = std::filesystem::path(path).stem().string();
    for (std::string line; std::getline(in, line);) {
        // The first non-empty line becomes the declaration. After it, a line starting with "= " is
        // the expected text and other non-empty lines are operations, kept in file order because
        // replay depends on it.
        if (c.declaration.empty())
            c.declaration = line;
        else if (line.rfind("= ", 0) == 0)
            c.expectedBase64 = line.substr(2);
        else if (!line.empty())
            c.operations.push_back(line);
    }
    return c;
}

std::vector<HistoryCase> ReadHistoryCases(const std::string& directory) {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        if (entry.path().extension() == ".case") paths.push_back(entry.path().string());
    // Directory iteration has no specified order; sorting makes the cases run in the same order
    // everywhere.
    std::sort(paths.begin(), paths.end());
    std::vector<HistoryCase> cases;
    for (const auto& p : paths) cases.push_back(ReadHistoryCase(p));
    return cases;
}

HistoryOutcome ReplayHistory(const HistoryCase& c) {
    auto it = roots().find(c.declaration);
    if (it == roots().end()) throw std::runtime_error("script: unknown root " + c.declaration);
    return it->second(c);
}
