// Encode (serialize + Base64 of the whole buffer) and decode of the two
// largest stored objects: the 150-entry stage list and the 8-hero
// dictionary. tools/nrbf-oracle's "bench" command times the same work in Mono.
#include <benchmark/benchmark.h>

#include "platform/serial/NrbfSerializer.h"
#include "tests/platform/serial/TestRecords.h"

using namespace platform::serial;
using namespace testrec;

namespace {

// Builds two sample objects and times turning them into Base64 text and back with NrbfSerializer.
// The objects are made before the timed loops and passed by const reference, so their construction
// is not counted. Decoding reads text that the same serializer has just written.
NetList<StageData> stageList() {
    NetList<StageData> list;
    // Stages 1 to 29 have both flags set, 30 to 39 only the first, and 40 to 150 neither.
    for (int i = 1; i <= 150; ++i) list.Add(StageData{i, i < 40, i < 30});
    return list;
}

NetDictionary<ePrefabs, HeroData> heroDictionary() {
    NetDictionary<ePrefabs, HeroData> dict;
    for (int i = 0; i < 8; ++i) {
        HeroData h;
        // Keys run from 1500 to 1507 and match each hero's own kind; the first hero is unowned at
        // level 1 with cost 100, the last owned at level 8 with cost 800.
        h._myKind = static_cast<ePrefabs>(1500 + i);
        h._bOwned = i > 0;
        h._myLv = 1 + i;
        h._skillLv = {1, 1, 0};
        h._levelUpCost = 100 * (1 + i);
        h._enhanceNeedNum = 1;
        dict.Add(h._myKind, h);
    }
    return dict;
}

template <class T>
void encode(benchmark::State& state, const T& value) {
    const NrbfSerializer nrbf;
    for (auto _ : state) benchmark::DoNotOptimize(nrbf.ToBase64(value));
}

template <class T>
void decode(benchmark::State& state, const T& value) {
    const NrbfSerializer nrbf;
    // Encoded once outside the loop, so only FromBase64 is timed.
    const std::string text = nrbf.ToBase64(value);
    for (auto _ : state) benchmark::DoNotOptimize(nrbf.FromBase64<T>(text));
}

void BM_encode_stage_list_150(benchmark::State& s) {
    encode(s, stageList());
}
void BM_decode_stage_list_150(benchmark::State& s) {
    decode(s, stageList());
}
void BM_encode_hero_dictionary_8(benchmark::State& s) {
    encode(s, heroDictionary());
}
void BM_decode_hero_dictionary_8(benchmark::State& s) {
    decode(s, heroDictionary());
}

}  // namespace

BENCHMARK(BM_encode_stage_list_150);
BENCHMARK(BM_decode_stage_list_150);
BENCHMARK(BM_encode_hero_dictionary_8);
BENCHMARK(BM_decode_hero_dictionary_8);
