/*
 * Turns the compiled nodes into live objects in passes over the same node order: objects,
 * components, extras, then field values. The passes share one InstanceContext indexed by node, and
 * the builder finishes the root last.
 */
#include "platform/engine/Template.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/InstanceContext.h"
#include "platform/engine/ObjectBuilder.h"

namespace platform {

GameObject& Template::instantiate(Engine& engine, Transform* parent, bool worldPositionStays) const {
    ObjectBuilder builder(engine);
    InstanceContext inst;
    inst.objects.reserve(nodes_.size());
    // Sized rather than reserved, because the component pass indexes it by node.
    inst.components.resize(nodes_.size());
    for (const Node& node : nodes_) {
        // Parents precede their children in nodes_, so the parent's object already exists; -1
        // means none.
        GameObject* up = node.parent >= 0 ? inst.objects[static_cast<std::size_t>(node.parent)] : nullptr;
        GameObject& g = builder.create(node.name, up);
        g.SetActive(node.active);
        Transform& t = g.transform();
        t.setLocalPosition(node.position);
        t.setLocalRotation(node.rotation);
        t.setLocalScale(node.scale);
        inst.objects.push_back(&g);
    }
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        for (const ComponentEntry& entry : nodes_[i].components) {
            inst.components[i].push_back(builder.add(*inst.objects[i], *entry.type, entry.enabled));
        }
    }
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        for (const ObjectApplier& extra : nodes_[i].extras) extra(*inst.objects[i], inst);
    }
    // Fields come last, so an applier can find components of later nodes through inst. Index c
    // pairs each entry with the component added for it.
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        for (std::size_t c = 0; c < nodes_[i].components.size(); ++c) {
            for (const auto& field : nodes_[i].components[c].fields) field(*inst.components[i][c], inst);
        }
    }
    return builder.finish(*inst.objects.front(), parent, worldPositionStays);
}

}  // namespace platform
