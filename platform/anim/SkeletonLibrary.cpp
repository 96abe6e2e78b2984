#include "platform/anim/SkeletonLibrary.h"

#include "platform/anim/JsonAssetCache.h"

namespace platform {

namespace {

JsonAssetCache<SkeletonData>& cache() {
    static JsonAssetCache<SkeletonData> skeletons("Skeletons", ".skel.json");
    return skeletons;
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonLibrary::find(std::string_view name) {
    return cache().find(name);
}

void SkeletonLibrary::add(SkeletonData data) {
    std::string name = data.name();
    cache().add(std::move(name), std::make_shared<const SkeletonData>(std::move(data)));
}

}  // namespace platform
