/*
 * Expands one list twice, into the enumerators and into their name and value pairs, so that names
 * and values cannot drift apart.
 */
#pragma once

#include <utility>

#include "core/enums/EnumText.h"
#include "core/registry/ePrefabsList.h"

// Every kind of object in the game (see core/registry/ePrefabsList.h).
enum class ePrefabs : int {
#define KV_EPREFABS_MEMBER(name, value) name = value,
    KV_EPREFABS(KV_EPREFABS_MEMBER)
#undef KV_EPREFABS_MEMBER
};

template <>
struct platform::EnumNames<ePrefabs> {
#define KV_EPREFABS_ENTRY(name, value) {#name, value},
    static constexpr std::pair<const char*, int> entries[] = {KV_EPREFABS(KV_EPREFABS_ENTRY)};
#undef KV_EPREFABS_ENTRY
};
