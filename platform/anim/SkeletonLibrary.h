#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/anim/JsonAssetCache.h"
#include "platform/anim/SkeletonData.h"

namespace platform {

// Skeleton assets by asset name, read from <assets>/Skeletons/<name>.skel.json on first use.
class SkeletonLibrary {
public:
    // nullptr (logged) when there is no such skeleton or its file is broken.
    static std::shared_ptr<const SkeletonData> find(std::string_view name);
    // Registers a skeleton made in code (tests, tools) under its name.
    static void add(SkeletonData data);
};

template <>
JsonAssetCache<SkeletonData>& assetCache<SkeletonData>();

}  // namespace platform
