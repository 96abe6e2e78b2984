#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// Form fields in the order they are sent.
using FormFields = std::vector<std::pair<std::string, std::string>>;

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    // Sent form-encoded as the body of a POST; ignored for a GET.
    FormFields form;
    // Per-request overrides of the client's time-outs.
    std::optional<std::chrono::milliseconds> connectTimeout;
    std::optional<std::chrono::milliseconds> totalTimeout;
};

}  // namespace platform
