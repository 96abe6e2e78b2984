/*
 * Builds objects through the engine, keeps them in made_, and clears the building_ flag of every
 * one before finish attaches or refreshes the root, so activation meets a whole tree.
 */
#include "platform/engine/ObjectBuilder.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace platform {

GameObject& ObjectBuilder::create(std::string name, GameObject* parent) {
    GameObject& g = engine_.makeObject(std::move(name), true);
    if (parent) g.setParentRaw(parent);
    made_.push_back(&g);
    return g;
}

Component* ObjectBuilder::add(GameObject& object, const TypeInfo& type, bool enabled) {
    Component* c = object.AddComponent(type);
    // A transform is never given an enabled state, and a null from AddComponent passes through to
    // the caller.
    if (c && !type.isTransform()) c->setEnabled(enabled);
    return c;
}

GameObject& ObjectBuilder::finish(GameObject& root, Transform* parent, bool worldPositionStays) {
    for (GameObject* g : made_) g->building_ = false;
    made_.clear();
    if (parent) {
        root.transform().SetParent(parent, worldPositionStays);
    } else {
        root.refreshActivity();
    }
    return root;
}

}  // namespace platform
