#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/SkeletonData.h"
#include "platform/render/Sprite.h"

// The sprites and skeletons of one resource folder ("UI/Heroes/", "UI/SSDA/"). Sprites and
// skeletons are found by plain name, so a folder says which names it holds in its
// <assets>/<folder>/manifest.json: { "names": [ "Paladin", ... ] }, listed in name order.
class ResourceFolders {
public:
    ResourceFolders() = delete;

    // The folder's names; none (logged) when it has no readable manifest.
    static std::vector<std::string> Names(std::string_view folder);
    static std::vector<platform::Sprite> Sprites(std::string_view folder);
    // Each name's skeleton; a name without a skeleton file gets an empty one of that name,
    // as a clip without a sound file plays silence.
    static std::vector<std::shared_ptr<const platform::SkeletonData>> Skeletons(std::string_view folder);
};
