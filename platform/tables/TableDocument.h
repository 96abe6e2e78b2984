#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One JSON value of a data resource. Texts view the resource text, or the document's own copy
// when they had escapes; lists and objects are ranges of the document's element and member pools.
struct TableValue {
    enum class Kind : std::uint8_t { Null, Boolean, Integer, Unsigned, Float, String, List, Object };

    Kind kind = Kind::Null;
    std::uint32_t size = 0;  // List, Object: number of elements or members
    union {
        bool boolean;
        std::int64_t integer;  // negative integers only
        std::uint64_t unsignedInteger;
        double number;            // exactly a float: every float of the tables is 32-bit
        std::uint32_t first = 0;  // List, Object: index of the first element or member
    };
    std::string_view text;  // String
};

struct TableMember {
    std::string_view name;
    TableValue value;
};

// A parsed data resource: the root value and the pools its lists and objects point into.
class TableDocument {
public:
    const TableValue& root() const { return root_; }
    std::span<const TableValue> elements(const TableValue& list) const {
        return {elements_.data() + list.first, list.size};
    }
    std::span<const TableMember> members(const TableValue& object) const {
        return {members_.data() + object.first, object.size};
    }

private:
    friend class TableJsonParser;

    TableValue root_;
    std::vector<TableValue> elements_;
    std::vector<TableMember> members_;
    std::deque<std::string> unescaped_;  // a deque keeps the views of earlier texts valid
};

}  // namespace platform
