/*
 * Reads an AnimationClip from a JSON object and wraps it in a setter for the field. Only the name
 * is required: an absent length stays 1 and an absent loop stays false.
 */
#include "platform/anim/AnimationClip.h"

#include "platform/engine/GameObject.h"

namespace platform {

FieldSetter<AnimationClip> FieldCodec<AnimationClip>::parse(const Json& value, ParseContext& ctx) {
    ctx.expect(value.is_object() && value.contains("name"), "a clip {\"name\", \"length\", \"loop\"}");
    AnimationClip clip;
    {
        ParsePathScope scope(ctx, ".name");
        clip.name = parseString(value["name"], ctx);
    }
    if (value.contains("length")) {
        ParsePathScope scope(ctx, ".length");
        double length = parseNumber(value["length"], ctx);
        // Zero is accepted; a negative length such as -0.5 does not meet the expectation.
        ctx.expect(length >= 0, "a length of 0 or more");
        clip.length = static_cast<float>(length);
    }
    if (value.contains("loop")) {
        ParsePathScope scope(ctx, ".loop");
        ctx.expect(value["loop"].is_boolean(), "true or false");
        clip.loop = value["loop"].get<bool>();
    }
    return assignValue(std::move(clip));
}

}  // namespace platform
