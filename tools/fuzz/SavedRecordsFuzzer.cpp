// The game's saved records read through the save layer, as a damaged or hostile store would hand
// them over: every input either reads, or falls back to the default with its text kept aside.
// A record that reads must write back to a text that reads to the same record.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>

#include <spdlog/spdlog.h>

#include "core/saved/AutoBalanceData.h"
#include "core/saved/Bldg.h"
#include "core/saved/GateData.h"
#include "core/saved/HeroData.h"
#include "core/saved/InterstitialData.h"
#include "core/saved/Item.h"
#include "core/saved/MinionData.h"
#include "core/saved/PlayerPrefEx.h"
#include "core/saved/StageData.h"
#include "core/saved/TowerData.h"
#include "core/saved/WaveData.h"
#include "platform/serial/Base64.h"
#include "platform/serial/NetDictionary.h"
#include "platform/serial/NetList.h"
#include "platform/store/PlayerPrefs.h"

using platform::serial::NetDictionary;
using platform::serial::NetList;
using platform::store::PlayerPrefs;

namespace {

constexpr const char* kKey = "record";

// Reads kKey as T; when it reads, writes it back and checks that the text reads the same.
template <class T, class Read, class Write>
void roundTrip(Read read, Write write) {
    std::optional<T> first = read();
    if (!first) return;
    write(*first);
    const std::string text = PlayerPrefs::GetString(kKey);
    std::optional<T> second = read();
    if (!second) __builtin_trap();
    write(*second);
    if (PlayerPrefs::GetString(kKey) != text) __builtin_trap();
}

template <class T>
void asClass() {
    roundTrip<T>([] { return PlayerPrefEx::getClass<T>(kKey); },
                 [](const T& v) { PlayerPrefEx::setClass(kKey, v); });
}

template <class T>
void asList() {
    // An unreadable list reads as an empty one; an empty one round-trips too.
    roundTrip<NetList<T>>([] { return std::optional(PlayerPrefEx::getList<T>(kKey)); },
                          [](const NetList<T>& v) { PlayerPrefEx::setList(kKey, v); });
}

template <class K, class V>
void asDic() {
    roundTrip<NetDictionary<K, V>>([] { return std::optional(PlayerPrefEx::getDic<K, V>(kKey)); },
                                   [](const NetDictionary<K, V>& v) { PlayerPrefEx::setDic(kKey, v); });
}

using Reader = void (*)();
constexpr Reader kReaders[] = {
    asDic<ePrefabs, HeroData>,
    asDic<ePrefabs, TowerData>,
    asDic<int32_t, Bldg>,
    asDic<int32_t, Item>,
    asDic<int32_t, int32_t>,
    asDic<std::string, int32_t>,
    asList<Item>,
    asList<StageData>,
    asList<ePrefabs>,
    asList<int32_t>,
    asClass<WaveData>,
    asClass<AutoBalanceData>,
    asClass<InterstitialData>,
    asClass<GateData>,
    asClass<MinionData>,
};
constexpr std::size_t kReaderCount = sizeof(kReaders) / sizeof(kReaders[0]);

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    spdlog::set_level(spdlog::level::off);
    char dir[] = "/tmp/korvane-fuzz-XXXXXX";
    if (!::mkdtemp(dir)) std::abort();
    PlayerPrefs::Open(dir);
    std::filesystem::remove_all(dir);  // nothing is saved: the store lives in memory
    return 0;
}

// The first byte picks the record type; with its top bit clear the rest is the binary stream (kept
// as Base64, as the store keeps it), with it set the rest is the stored text itself.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const std::span<const uint8_t> rest(data + 1, size - 1);
    PlayerPrefs::DeleteAll();
    if (data[0] & 0x80) {
        PlayerPrefs::SetString(kKey, std::string(rest.begin(), rest.end()));
    } else {
        PlayerPrefs::SetString(kKey, platform::serial::Base64::Encode(rest));
    }
    kReaders[(data[0] & 0x7f) % kReaderCount]();
    return 0;
}
