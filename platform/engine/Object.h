#pragma once

#include <cstdint>

namespace platform {

// The identity of a scene object or component in the process-wide handle table.
struct HandleId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    bool operator==(const HandleId&) const = default;
};

class Object;

// One entry of the handle table: the object and the generation a live handle must carry.
struct HandleSlot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

// Base of everything a Ref can point at. Each object takes a slot in one handle table; the slot's
// generation changes when the object dies, so a Ref reads as null instead of dangling.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    HandleId handleId() const { return id_; }

    // The live object of a handle, or nullptr once it has been destroyed. Inline: every Ref read
    // comes through here, many times a frame.
    static Object* resolve(HandleId id) {
        if (id.index >= slotCount_) return nullptr;
        const HandleSlot& slot = slots_[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }
    // Number of live handles, for leak checks in tests.
    static std::size_t liveCount();

protected:
    Object();
    // Makes every Ref to this object read as null; the engine calls it before running destructors.
    void releaseHandle();

private:
    // A view of the handle table's slots (kept in Object.cpp), renewed whenever the table grows.
    // Slot 0 stays empty, so a zero HandleId reads as null.
    static inline const HandleSlot* slots_ = nullptr;
    static inline std::uint32_t slotCount_ = 0;

    HandleId id_;
};

}  // namespace platform
