/*
 * Composes the message of a load error from the resource, the row, the column and the cause,
 * leaving out an empty row or column.
 */
#include "platform/tables/TableLoadError.h"

#include <fmt/format.h>

namespace platform {
namespace {

std::string describe(const std::string& resource, const std::string& rowKey, const std::string& column,
                     const std::string& what) {
    std::string text = resource;
    if (!rowKey.empty()) text += fmt::format(": row \"{}\"", rowKey);
    if (!column.empty()) text += fmt::format(" column \"{}\"", column);
    return text + ": " + what;
}

}  // namespace

// The base class is initialized before the members, so describe() reads the strings before they
// are moved from.
TableLoadError::TableLoadError(std::string resource, std::string rowKey, std::string column,
                               const std::string& what)
    : std::runtime_error(describe(resource, rowKey, column, what)),
      resource_(std::move(resource)),
      rowKey_(std::move(rowKey)),
      column_(std::move(column)) {}

}  // namespace platform
