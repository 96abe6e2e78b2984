#pragma once

#include <memory>
#include <string>

#include "platform/engine/FieldCodec.h"

namespace platform {

class Template;

// A template named by resource path in another template's field ("Prefabs/ETC/MGSound"); loaded on
// first use, checked to exist when the referring template loads.
class TemplateRef {
public:
    TemplateRef() = default;
    explicit TemplateRef(std::string path) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }
    explicit operator bool() const { return !path_.empty(); }
    // The template from the current engine's resources; nullptr when empty or missing.
    std::shared_ptr<Template> get() const;

private:
    std::string path_;
};

template <>
struct FieldCodec<TemplateRef> {
    static FieldSetter<TemplateRef> parse(const Json& value, ParseContext& ctx);
    static void clone(const TemplateRef& s, TemplateRef& d, CloneContext&) { d = s; }
};

}  // namespace platform
