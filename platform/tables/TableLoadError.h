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

    const std::string& resource() const { return _resource; }
    const std::string& rowKey() const { return _rowKey; }
    const std::string& column() const { return _column; }

private:
    std::string _resource;
    std::string _rowKey;
    std::string _column;
};

}  // namespace platform
