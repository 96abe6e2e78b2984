#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tables/GDETableList.h"

namespace platform {
class TableRow;
}

// Expands GDE_COLUMNS_<Schema> into the row class GDE<Schema>Data: the row key, one value
// per column in declaration order, a read accessor named exactly as the column, and the
// constructor that reads every column from a row of the data-table reader. The constructors,
// assignments and destructor are defined out of line, so the files that hold row lists do not
// each generate the copy and destruction of every column. Rows are read
// once, when the tables load, and never written. GDE_ROW_CONSTRUCTOR(Schema) defines the
// constructor, once, in the row's own source file.

// clang-format off
#define GDE_ROW_VALUE_Int int
#define GDE_ROW_VALUE_Float float
#define GDE_ROW_VALUE_String std::string
#define GDE_ROW_VALUE_IntList std::vector<int>
#define GDE_ROW_VALUE_FloatList std::vector<float>
#define GDE_ROW_VALUE_StringList std::vector<std::string>

#define GDE_ROW_RESULT_Int int
#define GDE_ROW_RESULT_Float float
#define GDE_ROW_RESULT_String const std::string&
#define GDE_ROW_RESULT_IntList const std::vector<int>&
#define GDE_ROW_RESULT_FloatList const std::vector<float>&
#define GDE_ROW_RESULT_StringList const std::vector<std::string>&

#define GDE_ROW_ACCESSOR(Type, Column) \
    GDE_ROW_RESULT_##Type Column() const { return Column##_; }
#define GDE_ROW_FIELD(Type, Column) GDE_ROW_VALUE_##Type Column##_{};
#define GDE_ROW_READ(Type, Column) Column##_ = row.Get##Type(#Column);

#define GDE_ROW_CLASS(Schema)                                                                 \
    class GDE##Schema##Data {                                                                 \
    public:                                                                                   \
        static constexpr std::string_view kSchema = #Schema;                                  \
                                                                                              \
        explicit GDE##Schema##Data(const platform::TableRow& row);                            \
        GDE##Schema##Data(const GDE##Schema##Data&);                                          \
        GDE##Schema##Data(GDE##Schema##Data&&) noexcept;                                      \
        GDE##Schema##Data& operator=(const GDE##Schema##Data&);                               \
        GDE##Schema##Data& operator=(GDE##Schema##Data&&) noexcept;                           \
        ~GDE##Schema##Data();                                                                 \
                                                                                              \
        const std::string& Key() const { return Key_; }                                       \
        GDE_COLUMNS_##Schema(GDE_ROW_ACCESSOR)                                                \
                                                                                              \
    private:                                                                                  \
        std::string Key_;                                                                     \
        GDE_COLUMNS_##Schema(GDE_ROW_FIELD)                                                   \
    };

#define GDE_ROW_CONSTRUCTOR(Schema)                                                           \
    GDE##Schema##Data::GDE##Schema##Data(const platform::TableRow& row) : Key_(row.Key()) {   \
        GDE_COLUMNS_##Schema(GDE_ROW_READ)                                                    \
    }                                                                                         \
    GDE##Schema##Data::GDE##Schema##Data(const GDE##Schema##Data&) = default;                 \
    GDE##Schema##Data::GDE##Schema##Data(GDE##Schema##Data&&) noexcept = default;             \
    GDE##Schema##Data& GDE##Schema##Data::operator=(const GDE##Schema##Data&) = default;      \
    GDE##Schema##Data& GDE##Schema##Data::operator=(GDE##Schema##Data&&) noexcept = default;  \
    GDE##Schema##Data::~GDE##Schema##Data() = default;
// clang-format on
