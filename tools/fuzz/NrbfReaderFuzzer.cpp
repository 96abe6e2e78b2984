// libFuzzer target for the MS-NRBF reader: any input must either decode or
// raise SerialError, within the sanitizers' eyes. Built by tools/fuzz/run.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/serial/NrbfSerializer.h"
#include "platform/serial/SerialError.h"
#include "tests/platform/serial/TestRecords.h"

using namespace platform::serial;
using namespace testrec;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const NrbfSerializer nrbf;
    const std::span<const uint8_t> bytes(data, size);
    // The first byte picks the expected root type, the rest is the stream.
    if (size < 1) return 0;
    const auto stream = bytes.subspan(1);
    try {
        switch (data[0] % 6) {
            case 0:
                nrbf.Deserialize<NetList<Item>>(stream);
                break;
            case 1:
                nrbf.Deserialize<NetList<StageData>>(stream);
                break;
            case 2:
                nrbf.Deserialize<NetDictionary<ePrefabs, HeroData>>(stream);
                break;
            case 3:
                nrbf.Deserialize<NetDictionary<int32_t, Bldg>>(stream);
                break;
            case 4:
                nrbf.Deserialize<NetDictionary<std::string, int32_t>>(stream);
                break;
            default:
                nrbf.Deserialize<InterstitialData>(stream);
                break;
        }
    } catch (const SerialError&) {
    }
    return 0;
}
