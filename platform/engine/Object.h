#pragma once

#include <cstdint>

namespace platform {

// The identity of a scene object or component in the process-wide handle table.
struct HandleId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    bool operator==(const HandleId&) const = default;
};

// Base of everything a Ref can point at. Each object takes a slot in one handle table; the slot's
// generation changes when the object dies, so a Ref reads as null instead of dangling.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    HandleId handleId() const { return id_; }

    // The live object of a handle, or nullptr once it has been destroyed.
    static Object* resolve(HandleId id);
    // Number of live handles, for leak checks in tests.
    static std::size_t liveCount();

protected:
    Object();
    // Makes every Ref to this object read as null; the engine calls it before running destructors.
    void releaseHandle();

private:
    HandleId id_;
};

}  // namespace platform
