/*
 * Turns the outcome alone into a number; status and body play no part.
 */
#include "platform/net/HttpResponse.h"

namespace platform {

int HttpResponse::resultCode() const {
    switch (outcome) {
        case HttpOutcome::Success:
            return 0;
        case HttpOutcome::HttpError:
            return -1;
        case HttpOutcome::TransportError:
            return -2;
        case HttpOutcome::ConnectTimeout:
            return -3;
        case HttpOutcome::Timeout:
            return -4;
        case HttpOutcome::ReplyTooLarge:
            return -5;
    }
    // An outcome outside the enumerators counts as a transport error.
    return -2;
}

}  // namespace platform
