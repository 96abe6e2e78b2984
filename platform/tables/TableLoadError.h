#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// A data resource that cannot be used as it is: unreadable, not the row format, or a
// member whose JSON type does not fit its column. Names the resource and, where known,
// the row key and the column, so the broken place in the data can be found at once.
class TableLoadError : public std::runtime_error {
public:
    TableLoadError(std::string resource, std::string rowKey, std::string column, const std::string& what);

    const std::string& resource() const { return resource_; }
    const std::string& rowKey() const { return rowKey_; }
    const std::string& column() const { return column_; }

private:
    std::string resource_;
    std::string rowKey_;
    std::string column_;
};

}  // namespace platform
