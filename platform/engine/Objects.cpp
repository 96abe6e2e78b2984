/*
 * Sends destruction to the object's own engine and makes new objects from templates or from live
 * originals. A live copy runs in two passes: copyTree builds the whole tree and records each
 * original with its copy in a CloneContext, then the registered fields are cloned against that
 * finished map. ObjectBuilder::finish comes last, because it wakes the tree.
 */
#include "platform/engine/Objects.h"

namespace platform {

void Destroy(GameObject* object) {
    if (object) object->engine().destroy(*object);
}

void Destroy(Component* component) {
    if (component) component->engine().destroy(*component);
}

void DontDestroyOnLoad(GameObject& object) {
    object.setPersistent(true);
}

}  // namespace platform

#include <spdlog/spdlog.h>

#include "platform/engine/CloneContext.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/Template.h"

namespace platform {
namespace {

struct ClonePair {
    const Component* source;
    Component* copy;
};

GameObject& copyTree(const GameObject& source, GameObject* parent, ObjectBuilder& builder, CloneContext& ctx,
                     std::vector<ClonePair>& pairs) {
    GameObject& copy = builder.create(source.name(), parent);
    copy.SetActive(source.activeSelf());
    copy.setHidden(source.hidden());
    // A custom transform class has to be added before copyFrom and before the map entry below,
    // since adding it replaces the transform that create gave the object.
    const TypeInfo* transformType = source.transform().typeInfo();
    if (transformType && transformType != TypeRegistry::find<Transform>())
        builder.add(copy, *transformType, true);
    copy.transform().copyFrom(source.transform());
    ctx.copies[&source] = &copy;
    ctx.copies[&source.transform()] = &copy.transform();
    // Starts at 1 because the transform has been handled above.
    for (std::size_t i = 1; i < source.components().size(); ++i) {
        const Component& c = *source.components()[i];
        const TypeInfo* type = c.typeInfo();
        if (!type || !type->canCreate()) {
            spdlog::error("component of {} not copied: its class is not registered", source.path());
            continue;
        }
        Component* made = builder.add(copy, *type, c.enabled());
        ctx.copies[&c] = made;
        pairs.push_back({&c, made});
    }
    for (const GameObject* child : source.children()) copyTree(*child, &copy, builder, ctx, pairs);
    return copy;
}

}  // namespace

GameObject& Instantiate(const Template& original, Transform* parent, bool worldPositionStays) {
    return original.instantiate(Engine::current(), parent, worldPositionStays);
}

GameObject& Instantiate(const Template& original, const Vector3& position, float rotation,
                        Transform* parent) {
    GameObject& g = original.instantiate(Engine::current(), parent, false);
    g.transform().setPosition(position);
    g.transform().setRotation(rotation);
    return g;
}

// The root is built without a parent here, and finish attaches it after the fields are filled in.
GameObject& Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    ObjectBuilder builder(original.engine());
    CloneContext ctx;
    std::vector<ClonePair> pairs;
    GameObject& copy = copyTree(original, nullptr, builder, ctx, pairs);
    // While the copy has no parent, its local values are its world values. With no rotation or
    // scaling, an original at local x 2 under a parent at x 10 gives a copy at 12, which SetParent
    // then keeps when worldPositionStays is set.
    if (!parent || worldPositionStays) {
        copy.transform().setLocalPosition(original.transform().position());
        copy.transform().setLocalRotation(original.transform().rotation());
        copy.transform().setLocalScale(original.transform().lossyScale());
    }
    // Runs only after the full tree exists, so a field of the first object can be pointed at the
    // copy of the last one.
    for (const ClonePair& p : pairs) {
        for (const TypeInfo::Field* f : p.copy->typeInfo()->allFields()) f->clone(*p.source, *p.copy, ctx);
    }
    return builder.finish(copy, parent, worldPositionStays);
}

GameObject& Instantiate(const GameObject& original, const Vector3& position, float rotation,
                        Transform* parent) {
    GameObject& g = Instantiate(original, parent, false);
    // The inner call has already run finish, so hooks that ran there saw the earlier placement,
    // not this one.
    g.transform().setPosition(position);
    g.transform().setRotation(rotation);
    return g;
}

}  // namespace platform
