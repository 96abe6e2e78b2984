#pragma once

#include "battle/actors/CONCharacter.h"

// What every monster class shares. A monster is a character that lands its attack one way (a melee
// area opened and closed by the animation, or a shot on "Attack_Shoot"), returns to Idle whenever it
// is taken from the pool, and, for the boss-HP classes, mirrors its HP into the boss gauge every
// frame whatever monster type it was spawned with. The classes tell their form to the constructor
// and add only their shot.
class CONMonster : public CONCharacter {
public:
    static void describe(platform::TypeBuilder<CONMonster>& t);

    // Melee classes: the character's swing, then target level All and the melee sound, on opening
    // and on closing alike (twice per swing). The level is set after the swing has bound the area,
    // so victims already inside are judged by the level before it.
    void MeleeAttack(bool on) override;

    bool isMelee() const { return _attack == Attack::Melee; }
    bool writesBossHp() const { return _bossHp == BossHp::Yes; }

protected:
    enum class Attack { Melee, Shot };
    enum class BossHp { No, Yes };
    CONMonster(Attack attack, BossHp bossHp) : _attack(attack), _bossHp(bossHp) {}

    // Melee classes start with no target.
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // The first step of every shot: the own record takes the sheet's attack powers.
    void chargeHitData();
    // Where shots leave: the attack shoot point, or the actor's position without one.
    platform::Vector3 shootPoint() const;
    // A stone thrown from the shoot point at the target point with the own record and no effect.
    void throwStone(ePrefabs stone);
    // The area hit at the point with the own record and the effect.
    void areaShot(const platform::Vector3& at, ePrefabs effect);
    // The rifle shot of the skeleton riflemen: the point is the target's centre, or the stored target
    // point without a target, kept in `shootPos`; an area hit with the boom there, then the shot's sound.
    void rifleShot(platform::Vector3& shootPos);
    static void playSound(const char* name, float volume);

private:
    Attack _attack;
    BossHp _bossHp;
};
