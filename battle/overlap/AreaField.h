#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <utility>

#include "battle/overlap/eCollisionTag.h"
#include "platform/engine/FieldCodec.h"
#include "platform/engine/Vector2.h"

// Counts, for each registry list, the changes of the boxes of the areas listed in it, so the
// registry's sorted copy of a list can tell it is still exact. An area counts its changes in
// every list it has ever been put in, and in the centre stamp once an actor's centre has been
// read from it.
class AreaChanges {
public:
    void listedIn(eCollisionTag tag) { lists_ |= 1u << static_cast<unsigned>(tag); }
    void placesCentre() { lists_ |= 1u << kCentre; }
    void changed() const {
        for (std::uint32_t left = lists_; left != 0; left &= left - 1) ++stamps_[std::countr_zero(left)];
    }
    static std::uint64_t stamp(eCollisionTag tag) { return stamps_[static_cast<std::size_t>(tag)]; }
    static std::uint64_t centreStamp() { return stamps_[kCentre]; }

private:
    static constexpr std::size_t kCentre = static_cast<std::size_t>(eCollisionTag::Count);

    std::uint32_t lists_ = 0;
    static inline std::array<std::uint64_t, kCentre + 1> stamps_{};
};

// A field of an overlap area that decides where its box is or whether it is on. It reads as its
// value; a write that changes the value counts as a change of the area's box.
template <class T>
class AreaField {
public:
    AreaField(const AreaChanges& changes, T value) : changes_(&changes), value_(std::move(value)) {}
    AreaField(const AreaField&) = delete;
    AreaField& operator=(const AreaField& other) { return *this = other.value_; }
    AreaField& operator=(const T& value) {
        if (value_ == value) return *this;
        value_ = value;
        changes_->changed();
        return *this;
    }

    operator const T&() const { return value_; }
    const T& value() const { return value_; }
    friend bool operator==(const AreaField& a, const T& b) { return a.value_ == b; }

    // For a handle: the object and its identity.
    auto get() const requires requires(const T& v) { v.get(); }
    { return value_.get(); }
    auto handleId() const requires requires(const T& v) { v.handleId(); }
    { return value_.handleId(); }

protected:
    const AreaChanges* changes_;
    T value_;
};

// A box offset or size: x and y read as floats; a write goes through the whole vector.
class AreaVector : public AreaField<platform::Vector2> {
public:
    using AreaField::AreaField;
    using AreaField::operator=;
    AreaVector& operator=(const AreaVector& other) {
        AreaField::operator=(other.value_);
        return *this;
    }

    const float& x = value_.x;
    const float& y = value_.y;
};

// Template values are read as a plain vector, then written through the field.
template <>
struct platform::FieldCodec<AreaVector> {
    static FieldSetter<AreaVector> parse(const Json& value, ParseContext& ctx) {
        FieldSetter<platform::Vector2> read = FieldCodec<platform::Vector2>::parse(value, ctx);
        return [read = std::move(read)](AreaVector& field, InstanceContext& inst) {
            platform::Vector2 plain = field.value();
            read(plain, inst);
            field = plain;
        };
    }
    static void clone(const AreaVector& source, AreaVector& copy, CloneContext&) { copy = source.value(); }
};
