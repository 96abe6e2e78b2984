#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>

#include "platform/serial/NetDictionary.h"
#include "platform/serial/NetList.h"
#include "platform/serial/NrbfSerializer.h"
#include "platform/store/PlayerPrefs.h"

// The save layer: integers, texts and whole records, lists and dictionaries in the process's
// preference store (platform::store::PlayerPrefs). An object is kept as the Base64 of its
// serialized stream's whole buffer, zero padding included. Nothing here flushes the store.
//
// An absent key reads as 0, "", an empty collection or no record. So does a stored object that
// cannot be read (bad Base64, a damaged stream, another type): start-up must not stop on one
// bad value. Its text is kept under a backup key (UnreadableKey) and the failure is logged.
class PlayerPrefEx {
public:
    PlayerPrefEx() = delete;

    // Once, before any saved state is read: wipes the whole store unless it was written under
    // this save-format version. libraryName is the game library the stored streams name.
    static void init(const std::string& libraryName = "Korvane");

    static int32_t getInt(const std::string& key);
    static void setInt(const std::string& key, int32_t value);
    static std::string getString(const std::string& key);
    static void setString(const std::string& key, const std::string& value);

    template <class K, class V>
    static platform::serial::NetDictionary<K, V> getDic(const std::string& key) {
        return readObject<platform::serial::NetDictionary<K, V>>(key).value_or(
            platform::serial::NetDictionary<K, V>{});
    }
    template <class K, class V>
    static void setDic(const std::string& key, const platform::serial::NetDictionary<K, V>& dic) {
        writeObject(key, dic);
    }

    template <class T>
    static platform::serial::NetList<T> getList(const std::string& key) {
        return readObject<platform::serial::NetList<T>>(key).value_or(platform::serial::NetList<T>{});
    }
    template <class T>
    static void setList(const std::string& key, const platform::serial::NetList<T>& list) {
        const std::string text = serializer().ToBase64(list);
        platform::store::PlayerPrefs::DeleteKey(key);
        platform::store::PlayerPrefs::SetString(key, text);
    }

    template <class T>
    static std::optional<T> getClass(const std::string& key) {
        return readObject<T>(key);
    }
    template <class T>
    static void setClass(const std::string& key, const T& record) {
        writeObject(key, record);
    }

    // The save-format version, "0.0.1 " (the blank belongs to it).
    static const std::string& getPrefVersion();

    // Where the text of an unreadable object under key is kept: the first of "<key>#unreadable",
    // "<key>#unreadable-2", ... that is free or already holds the same text.
    static std::string UnreadableKey(const std::string& key, const std::string& text);
    // Keeps the text of an unreadable value under UnreadableKey and logs why it was not read.
    static void setAsideUnreadable(const std::string& key, const std::string& text, const char* reason);

private:
    // A fresh serializer per operation: no state passes from one stored object to the next.
    static platform::serial::NrbfSerializer serializer();

    // Tells the event log which key was written.
    static void recordWrite(const std::string& key);

    template <class T>
    static void writeObject(const std::string& key, const T& object) {
        recordWrite(key);
        platform::store::PlayerPrefs::SetString(key, serializer().ToBase64(object));
    }

    template <class T>
    static std::optional<T> readObject(const std::string& key) {
        const std::string text = platform::store::PlayerPrefs::GetString(key);
        if (text.empty()) return std::nullopt;
        try {
            return serializer().FromBase64<T>(text);
        } catch (const std::exception& e) {
            setAsideUnreadable(key, text, e.what());
            return std::nullopt;
        }
    }

    static std::string _libraryName;
};
