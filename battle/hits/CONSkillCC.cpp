#include "battle/hits/CONSkillCC.h"

#include "battle/hits/BaseHitData.h"

void CONSkillCC::describe(platform::TypeBuilder<CONSkillCC>&) {}

void CONSkillCC::addBD(std::shared_ptr<BaseHitData> data) {
    _myHitQueue.push_back(std::move(data));
}
