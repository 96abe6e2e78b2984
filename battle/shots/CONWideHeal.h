#pragma once

#include "battle/shots/CONWAatk.h"

// The timed area hit on the heal area: it heals each character of its own team that overlaps it,
// up to the record's maximum hit count. It has no endless form.
class CONWideHeal : public CONWAatk {
public:
    static void describe(platform::TypeBuilder<CONWideHeal>& t);

    using CONWAatk::shootWide;
    // No lifetime form: the call does nothing.
    void shootWide(const platform::Vector3& targetVec, eTeam inTeam,
                   const std::shared_ptr<BaseHitData>& inData, ePrefabs inEff, platform::Vector2 inCenter,
                   platform::Vector2 inSize, float lifeTime) override;

protected:
    platform::Ref<platform::GameObject>& areaObject() override { return _healColliderObj; }
    platform::Ref<UCCollider2D>& area() override { return _healCol; }
};
