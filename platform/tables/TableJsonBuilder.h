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
    using json = nlohmann::ordered_json;

    explicit TableJsonBuilder(json& root) : _root(root) {}

    bool null();
    bool boolean(bool value);
    bool number_integer(json::number_integer_t value);
    bool number_unsigned(json::number_unsigned_t value);
    bool number_float(json::number_float_t value, const json::string_t& text);
    bool string(json::string_t& value);
    bool binary(json::binary_t& value);
    bool start_object(std::size_t elements);
    bool key(json::string_t& name);
    bool end_object();
    bool start_array(std::size_t elements);
    bool end_array();
    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& ex);

    // After a failed parse: what went wrong, and where (row key and column when inside one).
    const std::string& error() const { return _error; }
    const std::string& errorRowKey() const { return _errorRowKey; }
    const std::string& errorColumn() const { return _errorColumn; }

private:
    struct Frame {
        json* value;
        std::unordered_set<std::string> keys;  // objects only
        std::string pendingKey;
    };

    bool put(json value);
    bool open(json value);
    bool fail(std::string what);

    json& _root;
    std::vector<Frame> _stack;
    std::string _error;
    std::string _errorRowKey;
    std::string _errorColumn;
};

}  // namespace platform
