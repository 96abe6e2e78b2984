#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/enums/eGameStatus.h"
#include "core/enums/eNowGameMode.h"
#include "core/registry/CHECK_AUTH_INTERSTITIAL.h"
#include "core/registry/ePrefabs.h"
#include "core/tables/GDECharacterBasicData.h"
#include "core/tables/GDECharacterGrowthData.h"
#include "platform/anim/SkeletonData.h"
#include "platform/engine/HookToken.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/engine/Vector3.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

class CONEntity;
class ParticleSource;
class WpPickupSource;

// The registry of the whole run: the dictionaries in which templates, sprites, skeleton data,
// character rows and texts are found, the game mode and status flags, and a few shared helpers.
// Nothing here is saved. Main thread only.
class Global {
public:
    Global() = delete;

    // Object templates by kind, from Prefabs/UI/ (boot) and Prefabs/Game/ (title screen); filled
    // through DBLoader::setPrefabDic and only grown afterwards.
    static std::unordered_map<ePrefabs, std::shared_ptr<const platform::Template>> _prefabDic;

    // Sprites of UI/Heroes/, UI/ETC/ and UI/IconTown/, skeleton data of UI/SSDA/ and the town
    // buildings' skeleton data of TownSpine/, by name; filled by the boot through DBLoader.
    static std::unordered_map<std::string, platform::Sprite> _sprDic;
    static std::unordered_map<std::string, std::shared_ptr<const platform::SkeletonData>> _SSdDic;
    static std::unordered_map<std::string, std::shared_ptr<const platform::SkeletonData>> _spineBldgDic;

    // The CharacterBasic and CharacterGrowth row of each kind; rebuilt by the boot. The rows
    // belong to DBLoader's lists and stay valid until its next Init.
    static std::unordered_map<ePrefabs, const GDECharacterBasicData*> _charBasicDtDic;
    static std::unordered_map<ePrefabs, const GDECharacterGrowthData*> _charGrowthDtDic;

    // Text id to text in the current language; rebuilt whenever a TextLoader is created.
    static std::map<std::string, std::string, std::less<>> _textDic;

    // The interstitial rules of the login reply, by the text of their condition.
    static std::map<std::string, CHECK_AUTH_INTERSTITIAL, std::less<>> _intstConditionDic;

    static inline eNowGameMode _nowGameMode = eNowGameMode::None;
    static inline eGameStatus _gameStat = eGameStatus::None;
    static inline bool _bDuringStage = false;
    static inline bool _bDuringChampMode = false;
    // The policy popup has been shown in this run.
    static inline bool _bFirstPolicyRev = false;
    // The full-screen black image for fades, published by the UI root.
    static inline platform::Ref<platform::Image> _blackPannel;
    // Where the WP gauge's icon is; the WP pickups fly to it.
    static inline platform::Vector3 _wpIconPos;
    // Battlefield id of the next spawned unit.
    static inline int _entityIdNumber = 0;

    // The object template of a kind, or nullptr when none is registered.
    static const platform::Template* GetPrefab(ePrefabs kind);

    // The text stored under the id; the empty text for an unknown id, so a screen shows an
    // empty label rather than failing.
    static std::string getText(std::string_view textId);

    // Upward launch speed with which a shot fired from myX at horizontal speed xVelocity comes
    // back to its starting height at targetX, under the battlefield's gravity.
    static float getYvel(float targetX, float myX, float xVelocity);

    // An effect (or any pooled kind) from the object pool at the position's x and y, at depth 1;
    // nullptr when there is no pool or the kind has no template.
    static CONEntity* playParticle(ePrefabs kind, const platform::Vector3& position);
    // The pool playParticle draws from until the token is dropped; a newer source replaces it.
    [[nodiscard]] static platform::HookToken SetParticleSource(ParticleSource& source);

    // A WP pickup 1.5 below the position, unless four are out; nothing without a battle.
    static void genWPObj(const platform::Vector3& position);
    // The maker genWPObj hands to until the token is dropped; a newer one replaces it.
    [[nodiscard]] static platform::HookToken SetWpPickupSource(WpPickupSource& source);

    // Enhance stones paid by a Return from the saved wave index (UserData::_myWaveData.idx):
    // w * ReturnBasic * (w / ReturnDivide + 1) in integers, division truncating. Saturates at the
    // int range instead of wrapping, never pays below 0, and pays 0 when ReturnDivide is 0 or
    // there is no Reward row.
    static double GetReturnStoneNum();
};
