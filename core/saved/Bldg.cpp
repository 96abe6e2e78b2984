#include "core/saved/Bldg.h"

#include <limits>
#include <optional>
#include <string_view>

#include <spdlog/spdlog.h>

#include "core/saved/UserData.h"
#include "core/saved/UserMoney.h"
#include "core/tables/DBLoader.h"
#include "core/tables/GDEBldgData.h"
#include "core/tables/GDERewardData.h"
#include "platform/text/NetRound.h"

using platform::NetRound;

namespace {

constexpr std::string_view kWorkerHut = "bldg_workerhut";
constexpr std::string_view kGoldWorkerLine = "bldg_workerhut_02";
constexpr int kHeroKindFirst = 1500;

void warnNoRow(const Bldg& bldg) {
    spdlog::warn("building {}: no Bldg row with that Index; nothing to price", bldg._bldgNo);
}

// What the rules before any growth settle: nothing to price without a row, the free first
// worker hut (it goes up in 3 seconds, even with instant building off) and gold worker, and
// the maximum level. None when the step is priced by growth.
std::optional<int> settledBeforeGrowth(const Bldg& bldg, const GDEBldgData* row, bool time) {
    if (row == nullptr) {
        warnNoRow(bldg);
        return 0;
    }
    const int n = bldg._upgradeCnt;
    if (n == 0 && row->IndexName() == kWorkerHut) return time ? 3 : 0;
    if (n == 0 && row->IndexName() == kGoldWorkerLine) return 0;
    if (row->UpgradeCnt() != -1 && n >= row->UpgradeCnt()) return 0;
    return std::nullopt;
}

// A payment of the amount; saturates where the amount has no negative.
int negated(int amount) {
    return amount == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -amount;
}

// Applies step to value level times. The step depends on the value alone, so once a value maps
// to itself (0, a saturated or infinite value, a factor of 1) the rest of the steps change
// nothing: a corrupted level of billions on a line without maximum costs no billions of steps.
template <class T, class StepFn>
T grow(T value, int level, StepFn step) {
    for (int i = 0; i < level; ++i) {
        const T next = step(value);
        if (next == value) break;
        value = next;
    }
    return value;
}

// Resource cost in double precision, rounded to one decimal from a value above 9 on.
int resourceCost(int base, float magnify, int level) {
    const double w = grow(static_cast<double>(base), level, [magnify](double value) {
        const double p = value * static_cast<double>(magnify);
        return value > 9 ? NetRound::RoundAwayFromZero(p, 1) : p;
    });
    return NetRound::TruncateToInt(w);
}

int ownedHeroCount() {
    const auto& heroes = UserData::_myHeroData;
    int owned = 0;
    for (int i = 0; i < heroes.Count(); ++i) {
        const HeroData* hero = heroes.Find(static_cast<ePrefabs>(kHeroKindFirst + i));
        if (hero != nullptr && hero->_bOwned) ++owned;
    }
    return owned;
}

// HerosVal[0] x h^3 + HerosVal[1] of Reward row 0, in single precision.
int guildGold() {
    const auto& rewards = DBLoader::rewardDts();
    if (rewards.empty() || rewards[0].HerosVal().size() < 2) {
        spdlog::warn("guild cost: the Reward row's HerosVal is missing; gold cost 0");
        return 0;
    }
    const auto& herosVal = rewards[0].HerosVal();
    const float h = static_cast<float>(ownedHeroCount());
    const float gold = static_cast<float>(herosVal[0]) * (h * h * h) + static_cast<float>(herosVal[1]);
    return NetRound::TruncateToInt(gold);
}

}  // namespace

void Bldg::CopyData(const GDEBldgData& row) {
    _bldgIndexName = row.IndexName();
    _bldgNo = row.Index();
    _needTime = row.Time();
    _needGold = row.NeedGold();
    _needWood = row.NeedWood();
    _needJewel = row.NeedJewel();
}

const GDEBldgData* Bldg::GetBldgData() const {
    return DBLoader::GetBldgData(_bldgNo);
}

int Bldg::GetNeedGold() {
    const GDEBldgData* row = GetBldgData();
    if (const auto settled = settledBeforeGrowth(*this, row, false)) return *settled;
    if (row->IndexName().find("bldg_guild") != std::string::npos) {
        _needGold = guildGold();
        return _needGold;
    }
    const float magnify = row->MagnifyGold();
    const float g = grow(static_cast<float>(_needGold), _upgradeCnt, [magnify](float value) {
        const float p = value * magnify;
        return value > 9 ? static_cast<float>(NetRound::RoundAwayFromZero(static_cast<double>(p), 2)) : p;
    });
    return NetRound::TruncateToInt(g);
}

int Bldg::GetNeedWood() const {
    const GDEBldgData* row = GetBldgData();
    if (const auto settled = settledBeforeGrowth(*this, row, false)) return *settled;
    return resourceCost(_needWood, row->MagnifyRes(), _upgradeCnt);
}

int Bldg::GetNeedJewel() const {
    const GDEBldgData* row = GetBldgData();
    if (const auto settled = settledBeforeGrowth(*this, row, false)) return *settled;
    return resourceCost(_needJewel, row->MagnifyRes(), _upgradeCnt);
}

int Bldg::GetNeedTime() const {
    const GDEBldgData* row = GetBldgData();
    if (const auto settled = settledBeforeGrowth(*this, row, true)) return *settled;
    // The first build and the first upgrade both take one step: never the plain base time.
    const float magnify = row->MagnifyTime();
    const int t = grow(_needTime, _upgradeCnt < 1 ? 1 : _upgradeCnt, [magnify](int value) {
        return NetRound::TruncateToInt(static_cast<double>(magnify * static_cast<float>(value)));
    });
    const bool instant = UserData::_buildInstantly == 1;
    return instant ? 0 : t;
}

int Bldg::GetNeedStone() const {
    const GDEBldgData* row = GetBldgData();
    if (row == nullptr) {
        warnNoRow(*this);
        return 0;
    }
    return _upgradeCnt == 0 ? row->NeedStone() : 0;
}

void Bldg::UpdateUserData() {
    const int gold = GetNeedGold();
    const int wood = GetNeedWood();
    const int jewel = GetNeedJewel();
    UserMoney::ChangeGold(-static_cast<double>(gold), true);
    UserMoney::ChangeWood(negated(wood), true, false);
    UserMoney::ChangeJewel(negated(jewel), true, false);
}
