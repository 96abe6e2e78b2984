#pragma once

#include <cstddef>
#include <string>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

// Builds the document of a data resource from nlohmann's SAX events. Done by hand rather
// than with the stock DOM parser for three reasons: float values are converted once, from
// their text straight to 32-bit float (a detour through double could round twice); a key
// given twice in one object is an error instead of a silently lost row; and members are
// appended without ordered_json's linear key search, so a resource of thousands of rows
// loads in linear time.
class TableJsonBuilder {
public:
    using Json = nlohmann::ordered_json;

    explicit TableJsonBuilder(Json& root) : root_(root) {}

    bool null();
    bool boolean(bool value);
    bool number_integer(Json::number_integer_t value);
    bool number_unsigned(Json::number_unsigned_t value);
    bool number_float(Json::number_float_t value, const Json::string_t& text);
    bool string(Json::string_t& value);
    bool binary(Json::binary_t& value);
    bool start_object(std::size_t elements);
    bool key(Json::string_t& name);
    bool end_object();
    bool start_array(std::size_t elements);
    bool end_array();
    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& ex);

    // After a failed parse: what went wrong, and where (row key and column when inside one).
    const std::string& error() const { return error_; }
    const std::string& errorRowKey() const { return errorRowKey_; }
    const std::string& errorColumn() const { return errorColumn_; }

private:
    struct Frame {
        Json* value;
        std::unordered_set<std::string> keys;  // objects only
        std::string pendingKey;
    };

    bool put(Json value);
    bool open(Json value);
    bool fail(std::string what);

    Json& root_;
    std::vector<Frame> stack_;
    std::string error_;
    std::string errorRowKey_;
    std::string errorColumn_;
};

}  // namespace platform
