#pragma once

#include <concepts>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace platform::serial {

// One field of a saved record: its stored name and the C++ member holding it.
template <class C, class M>
struct NrbfField {
    std::string_view name;
    M C::*member;
};
template <class C, class M>
NrbfField(std::string_view, M C::*) -> NrbfField<C, M>;

// Describes a saved record to the serializer. Specialise it for each record:
//
//   template <> struct platform::serial::NrbfRecord<GateData> {
//       static constexpr std::string_view name = "GateData";
//       static constexpr bool valueType = false;  // true for a struct (sItemOption)
//       static constexpr auto fields = std::make_tuple(
//           NrbfField{"lv", &GateData::lv}, NrbfField{"enhanceLv", &GateData::enhanceLv}, ...);
//   };
//
// Fields are listed in declaration order; names and order are part of the
// stored form. Field types: int32_t, float, bool, std::string (never null),
// std::optional<std::string> (may be null), std::vector<int32_t> (an int
// array), an enum with an NrbfEnum description, another described record
// (held by value; a class record may not be null), NetList<T> and
// NetDictionary<K,V> of those.
template <class T>
struct NrbfRecord;

// Describes an enumeration (underlying type int32_t), stored as a nested
// object of the enumeration's class with the single member "value__":
//
//   template <> struct platform::serial::NrbfEnum<ePrefabs> {
//       static constexpr std::string_view name = "ePrefabs";
//   };
template <class E>
struct NrbfEnum;

template <class T>
concept NrbfDescribedRecord = requires {
    { NrbfRecord<T>::name } -> std::convertible_to<std::string_view>;
    NrbfRecord<T>::fields;
};

template <class E>
concept NrbfDescribedEnum = std::is_enum_v<E> && requires {
    { NrbfEnum<E>::name } -> std::convertible_to<std::string_view>;
};

template <class F>
struct NrbfFieldMember;
template <class C, class M>
struct NrbfFieldMember<NrbfField<C, M>> {
    using type = M;
};

// Whether a T holds references in the reference runtime's sense. Its lists
// clear freed storage slots only for such element types; for plain values
// the old values stay in the storage array, and so in the stored form.
template <class T>
struct NetHoldsReferences : std::bool_constant<!(std::is_arithmetic_v<T> || std::is_enum_v<T>)> {};

template <NrbfDescribedRecord T>
struct NetHoldsReferences<T> {
    static constexpr bool value = [] {
        if constexpr (requires { NrbfRecord<T>::valueType; }) {
            if (!NrbfRecord<T>::valueType) return true;
            return std::apply(
                [](const auto&... field) {
                    return (
                        NetHoldsReferences<
                            typename NrbfFieldMember<std::remove_cvref_t<decltype(field)>>::type>::value ||
                        ...);
                },
                NrbfRecord<T>::fields);
        } else {
            return true;
        }
    }();
};

}  // namespace platform::serial
