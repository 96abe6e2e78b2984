#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tables/GDETableList.h"
#include "platform/tables/TableRow.h"

// Expands GDE_COLUMNS_<Schema> into the row class GDE<Schema>Data: the row key, one value
// per column in declaration order, a read accessor named exactly as the column, and the
// constructor that reads every column from a row of the data-table reader. Rows are read
// once, when the tables load, and never written.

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
        explicit GDE##Schema##Data(const platform::TableRow& row) : Key_(row.Key()) {         \
            GDE_COLUMNS_##Schema(GDE_ROW_READ)                                                \
        }                                                                                     \
                                                                                              \
        const std::string& Key() const { return Key_; }                                       \
        GDE_COLUMNS_##Schema(GDE_ROW_ACCESSOR)                                                \
                                                                                              \
    private:                                                                                  \
        std::string Key_;                                                                     \
        GDE_COLUMNS_##Schema(GDE_ROW_FIELD)                                                   \
    };
// clang-format on
