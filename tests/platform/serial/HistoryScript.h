#pragma once

// Replays the histories the oracle (tools/nrbf-oracle) writes into .case
// files, so the same object history is built here and in the reference
// runtime. A case file: a declaration line ("list Item", "dict int Bldg",
// "record GateData"), operation lines, and "= <Base64 of the whole buffer>".
// Values: ints; T/F; f<8 hex digits> (float bits); $<hex UTF-8> or null;
// <1,2,3> (int array); { fields in order } (record); [ op ; op ] (a nested
// list's own history).

#include <cstdint>
#include <string>
#include <vector>

struct HistoryCase {
    std::string name;
    std::string declaration;
    std::vector<std::string> operations;
    std::string expectedBase64;
};

struct HistoryOutcome {
    std::vector<uint8_t> ours;       // our whole buffer for the replayed history
    std::vector<uint8_t> rewritten;  // the reference bytes read by us and written again
    bool sameValue = false;          // the reference bytes read back equal the replayed value
};

HistoryCase ReadHistoryCase(const std::string& path);
std::vector<HistoryCase> ReadHistoryCases(const std::string& directory);
// Throws std::runtime_error on a script it cannot replay.
HistoryOutcome ReplayHistory(const HistoryCase& historyCase);
