/*
 * Keeps one process-wide skeleton cache, created on first use, behind both lookup and
 * registration.
 */
#include "platform/anim/SkeletonLibrary.h"

namespace platform {

template <>
JsonAssetCache<SkeletonData>& assetCache<SkeletonData>() {
    static JsonAssetCache<SkeletonData> skeletons("Skeletons", ".skel.json");
    return skeletons;
}

std::shared_ptr<const SkeletonData> SkeletonLibrary::find(std::string_view name) {
    return assetCache<SkeletonData>().find(name);
}

void SkeletonLibrary::add(SkeletonData data) {
    // Copied first, because data is moved from in the call below and argument order is
    // unspecified.
    std::string name = data.name();
    assetCache<SkeletonData>().add(std::move(name), std::make_shared<const SkeletonData>(std::move(data)));
}

}  // namespace platform
