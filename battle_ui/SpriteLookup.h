#pragma once

#include <string>
#include <string_view>

#include "core/registry/Global.h"
#include "platform/engine/EnumNames.h"
#include "platform/render/Sprite.h"

// The sprite of that name in Global::_sprDic, or nullptr when the dictionary has none.
inline const platform::Sprite* findSprite(const std::string& name) {
    const auto found = Global::_sprDic.find(name);
    return found != Global::_sprDic.end() ? &found->second : nullptr;
}

// A member's name without a copy, for names formed every frame; empty for a value that is no member.
template <platform::NamedEnum E>
std::string_view memberName(E value) {
    for (const auto& [name, number] : platform::EnumNames<E>::entries) {
        if (number == static_cast<int>(value)) return name;
    }
    return {};
}
