#pragma once

#include <string>
#include <string_view>

#include "battle/actors/CONEntity.h"
#include "battle/actors/eCharacterStatus.h"
#include "battle/actors/eMonType.h"
#include "battle/actors/eMoveDir.h"
#include "battle/hits/eHitColor.h"
#include "core/stats/MyCharacterData.h"

namespace platform {
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace platform
class CONEffect;
class CONHpGauge;
class CONSkillCC;
class GDECharacterGrowthData;

// Every fighter on the battlefield (monster, tower, minion, hero, champion, castle): a stat sheet
// for its kind, its growth row, a skeleton, a status-effect runner, a hit record, HP with a bar
// riding on it, a target and the ranges that searches use. Pooled: state is reset when enabled.
// Template field: "_baseSpriteRenderer" (the castle decoration's base sprite).
class CONCharacter : public CONEntity {
public:
    static void describe(platform::TypeBuilder<CONCharacter>& t);

    // Stats for a level, HP full, the hit record refreshed and a new move-speed bonus drawn from
    // the speed as it is (which holds the previous bonus).
    void initChar(int level, int enhanceLevel);
    // initChar, then the two reinforce lines of a tower.
    void initTower(int level, int enhanceLevel, int reinforce1, int reinforce2);
    // Marks a wave boss or a champion and shows the boss HP gauges.
    void initMonTypeDt(eMonType type);

    void firstUpdate() override;
    void cleanUpOnDisable() override;
    sAttackPower getAttackPower() const override;
    // The character's own record with its powers refreshed from the sheet.
    std::shared_ptr<BaseHitData> getHitData() override;

    // HP over the sheet's HP (above 1 after a heal); 0 when the sheet's HP is 0.
    float getHpRate() const;
    // Seconds before a dead hero may be summoned again; 0 without a growth row.
    float getSummonCool() const;
    eCharacterStatus getStatus() const { return _myStatus; }
    void clearTarget();
    void addHpGauge();
    void removeHpGauge();
    void changeColor(eHitColor colour);
    void changeSkin(std::string_view skinName);
    // Length of the skeleton's animation of that name; 0 when there is none.
    float getAniTime(std::string_view name) const;
    // Shows the base sprite of the equipped castle skin; the name is not used.
    void changeAnimationWithBase(std::string_view name);
    // Faces the way the x velocity points.
    void moveDirection();
    // Faces the target.
    void changeDirectionInAttack();

    float _myCurHP = 0;
    platform::Vector3 _targetPos;
    platform::Ref<CONHpGauge> _myHpControll;
    platform::Ref<CONSkillCC> _myCC;
    int _myLv = 0;
    int _myEnhanceLv = 0;
    MyCharacterData _myCharDt;
    const GDECharacterGrowthData* _charConfigDt = nullptr;
    platform::Ref<platform::SkeletonAnimation> _myAnimation;
    platform::Ref<platform::SpriteRenderer> _baseSpriteRenderer;
    eCharacterStatus _myStatus = eCharacterStatus::None;
    float _deathAwayRate = 0;
    bool _bSetAnimEvent = false;
    eMonType _monType = eMonType::Normal;
    std::string _sb, _aniSb;
    platform::Ref<CONEntity> _myTarget;
    platform::Ref<CONCharacter> _myTargetChar;
    bool _bDuringSearching = false;
    float _detectRange = 0;
    float _attackRange = 0;
    bool _bSkillShot = false;
    platform::Ref<CONEffect> _tempEff;
    int _atkCount = 0;
    eMoveDir _moveDir = eMoveDir::Left;
    float tDistanceInMove = 0, tDistanceInWait = 0;
    std::string _attackType;
    std::string _unitType;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    float hpBarHeight() const;
};
