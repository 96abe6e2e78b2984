#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/engine/InstanceContext.h"
#include "platform/engine/ParseContext.h"
#include "platform/engine/TypeInfo.h"

namespace korvane_test {

// Enough of a template loader to run field codecs without templates: failures throw their message.
class FieldTestContext : public platform::ParseContext {
public:
    [[noreturn]] void fail(const std::string& problem) override { throw std::runtime_error(problem); }
    void pushPath(std::string) override {}
    void popPath() override {}
    int resolveObject(std::string_view) override { throw std::runtime_error("no objects"); }
    int resolveComponent(int, const platform::TypeInfo&, std::string_view) override {
        throw std::runtime_error("no components");
    }
    int componentCount(int) override { return 0; }
    const platform::TypeInfo& componentType(int, int) override { throw std::runtime_error("no components"); }
    bool resourceExists(std::string_view) override { return false; }
};

// Parses a template value for a component's field and writes it in.
inline void setField(platform::Component& c, const char* field, const platform::Json& value) {
    FieldTestContext ctx;
    const platform::TypeInfo::Field* f = c.typeInfo()->findField(field);
    if (!f) throw std::runtime_error(std::string("no field ") + field);
    platform::InstanceContext inst;
    f->parse(value, ctx)(c, inst);
}

}  // namespace korvane_test
