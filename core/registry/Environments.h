#pragma once

#include <string_view>

#include "platform/engine/Color32.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

enum class eDeviceType { Phone = 0, Tablet = 1 };

// Battle tuning values, the game's fixed limits and palette, and the names of the child objects
// that every battlefield template carries (actors find their parts by these names).
class Environments {
public:
    Environments() = delete;

    // Changeable values.
    static inline float _gravity = -100.0f;  // world units per second squared
    static inline float _genPos1 = -14.0f;   // spawn x of the player's side
    static inline float _genPos2 = 14.0f;    // spawn x of the monsters
    static inline float _attackFloat = 200.0f;
    static inline float _maxWP = 10.0f;
    static inline float _WAVE_DELAY_TIME = 0.0f;
    static inline float _WP_RATE_TIME = 0.0f;
    static inline int _tooltipCount = 0;
    static inline platform::Vector2 _referenceResolution{0.0f, 0.0f};
    // Moves the pause panel off screen: (-2 x screen width in pixels, 0); the boot fills it in once
    // the screen is known.
    static inline platform::Vector2 _screenHalf{0.0f, 0.0f};
    static inline platform::Vector3 _screenCenter{3.0f, 4.0f, 1.0f};
    static inline platform::Vector3 _deathInitPos{0.0f, 20.0f, 0.0f};
    static inline eDeviceType _deviceType = eDeviceType::Phone;
    // Sound switches, 1 = on; kept in the preference store under "BgmOn" and "EffOn".
    static inline int _bgmOn = 0;
    static inline int _effOn = 0;
    static inline int _tabletOn = 0;
    static inline int LocalPushDayTime = 86400;
    static inline int LocalPushRewardTime = 14400;

    // Sets the WP cap of both teams from the town's mana-max upgrades.
    static void UpdateMaxWp();

    // Palette.
    static constexpr platform::Color32 _colorBlack{0, 0, 0, 255};
    static constexpr platform::Color32 _colorBlackAlpha{0, 0, 0, 0};
    static constexpr platform::Color32 _colorGreen{79, 255, 27, 255};
    static constexpr platform::Color32 _colorGreenAlpha{79, 255, 27, 0};
    static constexpr platform::Color32 _colorRed{255, 29, 29, 255};
    static constexpr platform::Color32 _colorRedAlpha{255, 29, 29, 0};
    static constexpr platform::Color32 _colorLightYellow{255, 206, 0, 255};
    static constexpr platform::Color32 _colorIceBlue{12, 113, 255, 255};
    static constexpr platform::Color32 _colorPurple{127, 0, 255, 255};
    static constexpr platform::Color32 _colorLightBlue{0, 102, 204, 255};
    static constexpr platform::Color32 _colorLightRed{204, 51, 0, 255};

    // Fixed limits.
    static constexpr int _heroSlotMaxNum = 5;
    static constexpr int _towerSlotMaxNum = 6;
    static constexpr int _maxBowmanNum = 9;
    static constexpr int _maxFootmanNum = 5;
    static constexpr int _maxBombNum = 2;
    static constexpr int _maxCatapultNum = 2;
    static constexpr float _bowmanDeltaX = -0.65f;
    static constexpr float _bowmanDeltaY = -0.57f;
    static constexpr int _maxFirstTowerCount = 3;
    static constexpr int MAX_WP_COUNT = 4;  // WP pickups alive at once
    static constexpr float _slowScale = 0.0f;
    static constexpr int _maxGateDecoLevel = 45;
    static constexpr int _maxBowmanSkinLevel = 18;
    static constexpr int _maxFootManSkinLevel = 11;
    static constexpr int _maxBombSkinLevel = 6;
    static constexpr int _maxCatapultSkinLevel = 6;
    static constexpr int _maxBowmanUpgradeLevel = 162;
    static constexpr int _maxObtainTowerNum = 999;
    static constexpr int _plusMaxGold = 100000000;
    static constexpr int _plusMaxJewel = 10000000;
    static constexpr int _TOOLTIP_MAX = 6;
    static constexpr float _deathRateMin = 0.4f;

    // Child objects of battlefield templates.
    static constexpr std::string_view attackColliderName = "AttackCollider";
    static constexpr std::string_view healColliderName = "HealCollider";
    static constexpr std::string_view beHitColliderName = "BeHitCollider";
    static constexpr std::string_view detectColliderName = "DetectCollider";
    static constexpr std::string_view entityColliderName = "EntityTouchCol";
    static constexpr std::string_view myColliderName = "MyTouchCol";
    static constexpr std::string_view spriteObjectName = "SpriteObject";
    static constexpr std::string_view particleObjectName = "ParticleObject";
    static constexpr std::string_view animationObjectName = "AnimationObject";
    static constexpr std::string_view shootTsAtkName = "ShootPosAtk";
    static constexpr std::string_view shootTsAddName = "ShootPosAdd";
    static constexpr std::string_view shootTsSkillName = "ShootPosSkill";
    static constexpr std::string_view eyeBlinkAniName = "EyeBlink";
    static constexpr std::string_view hairAniName = "HairLooping";
};
