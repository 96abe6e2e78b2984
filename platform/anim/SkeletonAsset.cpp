/*
 * Turns a skeleton name from JSON into a setter holding the loaded skeleton; null gives an empty
 * asset, and a failed lookup is reported through the parse context.
 */
#include "platform/anim/SkeletonAsset.h"

#include "platform/anim/SkeletonLibrary.h"

namespace platform {

FieldSetter<SkeletonAsset> FieldCodec<SkeletonAsset>::parse(const Json& value, ParseContext& ctx) {
    if (value.is_null()) return assignValue(SkeletonAsset{});
    std::string name = parseString(value, ctx);
    auto data = SkeletonLibrary::find(name);
    if (!data) ctx.fail("no skeleton \"" + name + "\" (Skeletons/" + name + ".skel.json)");
    return assignValue(SkeletonAsset{std::move(data)});
}

}  // namespace platform
