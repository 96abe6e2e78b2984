#pragma once

#include <memory>
#include <string>

#include "platform/services/AdEvents.h"
#include "platform/services/AdRequest.h"

namespace platform {

class AdService;

// One advert object of the stand-in network: the shared rewarded video or an
// interstitial. Loading and showing follow the service's script; events arrive
// later, from AdService::update, on the main thread. Destroying the object
// drops its pending events.
class AdPlacement {
public:
    AdPlacement(AdPlacement&&) noexcept;
    AdPlacement& operator=(AdPlacement&&) noexcept;
    AdPlacement(const AdPlacement&) = delete;
    AdPlacement& operator=(const AdPlacement&) = delete;
    ~AdPlacement();

    AdKind kind() const;
    // Replaces the handlers (the game hooks them once per object).
    void setEvents(AdEvents events);
    void load(const std::string& unit, const AdRequest& request);
    bool isLoaded() const;
    // Shows a loaded advert; anything else is ignored, as the network does.
    void show();

    struct State;

private:
    friend class AdService;
    explicit AdPlacement(std::shared_ptr<State> state);
    std::shared_ptr<State> state_;
};

}  // namespace platform
