#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/tables/TableDocument.h"

namespace platform {

// Parses the text of a data resource into a TableDocument in one pass, without a general JSON
// document in between: the resources are thousands of small rows, and building and then
// walking a general document cost several times the whole load. It takes exactly the JSON
// the general parser takes (strict grammar, UTF-8 checked, an optional byte order mark) and
// adds the format's own rules: a float text converts once, straight to 32-bit float (a detour
// through double could round twice), and a key given twice in one object is an error instead
// of a silently lost row.
class TableJsonParser {
public:
    struct Failure {
        std::string what;
        std::string rowKey;  // the member of the root object being read, when inside one
        std::string column;  // the member of that row being read, when inside one
    };

    // Fills `document` from `text`, which must outlive it. Nothing on success.
    static std::optional<Failure> parse(std::string_view text, TableDocument& document);
};

}  // namespace platform
