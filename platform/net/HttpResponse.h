#pragma once

#include <string>

namespace platform {

// How a request ended, as the game's handlers tell them apart.
enum class HttpOutcome {
    Success,         // a reply with a 2xx status
    HttpError,       // a reply with any other status
    TransportError,  // no reply: refused, unresolvable, TLS failure, refused by policy
    ConnectTimeout,  // the connection was not made in time
    Timeout,         // connected, but the whole exchange took too long
    ReplyTooLarge,   // the reply body passed the client's size limit; it was cut off and dropped
};

struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::TransportError;
    long status = 0;         // 0 when no reply arrived
    std::string statusText;  // the reason phrase of the status line, when the server sent one
    std::string body;
    std::string error;  // what went wrong, for logs; empty on a reply

    // 0 success, -1 other status, -2 transport error, -3 connect time-out, -4 total time-out,
    // -5 reply too large.
    int resultCode() const;
    bool succeeded() const { return outcome == HttpOutcome::Success; }
};

}  // namespace platform
