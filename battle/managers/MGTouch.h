#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/engine/Vector3.h"

class CONEntity;

// The battlefield's touch reader, one for the whole run: while a game root lives it turns the
// pointer into the position of a touch actor taken from the pool, which follows the finger and
// goes back to the pool when the finger lifts. The screens' buttons are not part of this path.
class MGTouch : public platform::Component {
public:
    static void describe(platform::TypeBuilder<MGTouch>& t);
    // The live one; else one in the loaded scenes; else a new hidden one kept across scene loads.
    static MGTouch& instance();
    // Makes the reader exist early; nothing else.
    void generate() {}

    // 1 pressed, 2 held, 3 released, 0 nothing.
    int GetTouchState();

    platform::Ref<CONEntity> _myTouch;
    // The last pointer position in the world.
    platform::Vector3 _tPos;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void press(const platform::Vector3& point);
    void move(const platform::Vector3& point);
    void release();
};
