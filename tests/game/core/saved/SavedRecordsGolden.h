#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/saved/PlayerPrefEx.h"

// The objects checked against the reference vectors under golden/, by vector name. They are made
// in two files, so that no one file compiles the save layer for every stored kind.
namespace golden {

// Stores value under a key, and checks that it reads back equal and is stored again unchanged.
struct Stored {
    std::function<void()> write;
    std::function<bool()> readsBackEqual;
};
using Objects = std::map<std::string, Stored>;

template <class T>
Stored record(T value) {
    return {[value] { PlayerPrefEx::setClass("k", value); },
            [value] {
                const auto back = PlayerPrefEx::getClass<T>("k");
                if (back) PlayerPrefEx::setClass("k", *back);
                return back == value;
            }};
}

template <class T>
Stored list(platform::serial::NetList<T> value) {
    return {[value] { PlayerPrefEx::setList("k", value); },
            [value] {
                const auto back = PlayerPrefEx::getList<T>("k");
                PlayerPrefEx::setList("k", back);
                return back == value;
            }};
}

template <class K, class V>
Stored dic(platform::serial::NetDictionary<K, V> value) {
    return {[value] { PlayerPrefEx::setDic("k", value); },
            [value] {
                const auto back = PlayerPrefEx::getDic<K, V>("k");
                PlayerPrefEx::setDic("k", back);
                return back == value;
            }};
}

// The stage list, the items, the buildings and the dictionaries of numbers and texts.
void addCollections(Objects& objects);

}  // namespace golden
