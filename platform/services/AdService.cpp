/*
 * Plays scripted adverts through one shared Core, which holds the script, the timed queue, the
 * call log and the record of what is on screen. load() and show() take the next script entry and
 * queue its outcome as events; update() first tells the application to leave or return, then
 * advances the queue, which runs the handlers. Queued events hold a placement weakly and compare a
 * counter to learn whether a newer load or show has replaced them. A placement keeps Core alive
 * beyond the service, but only AdService::update() moves its time.
 */
#include "platform/services/AdService.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "platform/services/EventQueue.h"

namespace platform {

struct AdService::Core {
    AdScripts scripts;
    EventQueue queue;
    std::vector<std::string> calls;
    // An identity to compare with, not to dereference: the placement state whose advert is on
    // screen.
    const void* showingOwner = nullptr;
    AdKind showingKind = AdKind::Rewarded;
    // In the queue's time, not wall-clock time.
    double showingEnds = 0;
    // Positions in the script, kept here rather than in a placement, so all interstitials step
    // through one shared sequence.
    std::size_t rewardedLoads = 0, interstitialLoads = 0;
    std::size_t rewardedShows = 0, interstitialShows = 0;
    AdAppEvents app;
    // The application's state around showings: a show asks it to leave, a close to come back.
    bool leaveAsked = false;
    bool away = false;
    bool returnAsked = false;

    // Only frees the screen and asks for the return; firing the closed handler is left to the
    // caller, so a dropped advert closes without it.
    void closeShowing() {
        showingOwner = nullptr;
        returnAsked = true;
    }
};

struct AdPlacement::State {
    std::shared_ptr<AdService::Core> core;
    AdKind kind = AdKind::Rewarded;
    AdEvents events;
    bool loaded = false;
    // Bumped by every load (and every show) so that events of a superseded load
    // (or showing) are dropped; a reload during a showing leaves its events alone.
    std::uint64_t loads = 0;
    std::uint64_t shows = 0;

    // An advert dropped while on screen closes with it.
    ~State() {
        // Needs core to be set. This destructor suppresses the implicit move, so the temporaries
        // given to make_shared are copied and still hold their core when they die; a move
        // constructor would leave it null here.
        if (core->showingOwner == this) core->closeShowing();
    }
};

namespace {

const char* kindName(AdKind kind) {
    return kind == AdKind::Rewarded ? "rewarded" : "interstitial";
}

// Runs an event later if the object still exists and nothing superseded it.
using Generation = std::uint64_t AdPlacement::State::*;

void later(const std::shared_ptr<AdPlacement::State>& state, Generation counter, double delay,
           std::function<void(AdPlacement::State&)> event) {
    // Weak, because the state owns the core and the core owns the queue: a strong capture would
    // form a cycle and keep a dropped advert alive until its event ran.
    std::weak_ptr<AdPlacement::State> weak = state;
    // Callers must bump the counter before this point. After two quick loads the first event holds
    // 1 while the counter is 2, so only the second runs.
    const auto generation = (*state).*counter;
    state->core->queue.schedule(delay, [weak, counter, generation, event = std::move(event)] {
        auto alive = weak.lock();
        if (alive && (*alive).*counter == generation) event(*alive);
    });
}

constexpr Generation kLoad = &AdPlacement::State::loads;
constexpr Generation kShow = &AdPlacement::State::shows;

// Calls a copy: a handler may replace the handlers (or drop the advert) while it runs.
template <typename Handler, typename... Args>
void fire(Handler handler, const Args&... args) {
    if (handler) handler(args...);
}

}  // namespace

AdPlacement::AdPlacement(std::shared_ptr<State> state) : state_(std::move(state)) {}
AdPlacement::AdPlacement(AdPlacement&&) noexcept = default;
AdPlacement& AdPlacement::operator=(AdPlacement&&) noexcept = default;

AdPlacement::~AdPlacement() {
    // A moved-from placement has no state and records nothing.
    if (state_ && state_->kind == AdKind::Interstitial) state_->core->calls.push_back("destroy interstitial");
}

AdKind AdPlacement::kind() const {
    return state_->kind;
}
void AdPlacement::setEvents(AdEvents events) {
    // Handlers are looked up when an event fires, so new ones also serve a load or showing already
    // under way.
    state_->events = std::move(events);
}
bool AdPlacement::isLoaded() const {
    return state_->loaded;
}

void AdPlacement::load(const std::string& unit, const AdRequest& request) {
    auto& core = *state_->core;
    std::string extras;
    // Entries a=1 and b=2 become "a=1,b=2": the comma is left out while the text is still empty.
    for (const auto& [key, value] : request.extras)
        extras += fmt::format("{}{}={}", extras.empty() ? "" : ",", key, value);
    core.calls.push_back(
        fmt::format("load {} unit={} child={} underAge={} rating={} extras=[{}]", kindName(state_->kind),
                    unit, request.tagForChildDirectedTreatment ? 1 : 0,
                    request.tagForUnderAgeOfConsent ? 1 : 0, request.maxAdContentRating, extras));
    spdlog::debug("adverts: load {} for unit {}", kindName(state_->kind), unit);

    const AdScript& script =
        state_->kind == AdKind::Rewarded ? core.scripts.rewarded : core.scripts.interstitial;
    auto& loads = state_->kind == AdKind::Rewarded ? core.rewardedLoads : core.interstitialLoads;
    // Decided now, not when the answer arrives; the first load of a kind uses index 0.
    const bool fills = scriptEntry(script.fills, loads++, true);
    // Copied because scripts() lets callers edit the script before the answer is delivered.
    const std::string failMessage = script.failMessage;
    // A reload gives up the advert already held, so show() is ignored until the new answer.
    state_->loaded = false;
    ++state_->loads;
    later(state_, kLoad, script.loadDelaySeconds, [fills, failMessage](State& state) {
        if (fills) {
            // Set before the handler runs, so that it can call show() straight away.
            state.loaded = true;
            fire(state.events.loaded);
        } else {
            fire(state.events.failedToLoad, failMessage);
        }
    });
}

void AdPlacement::show() {
    auto& core = *state_->core;
    // An ignored show uses up no scripted outcome.
    if (!state_->loaded) {
        core.calls.push_back(fmt::format("show {} ignored: not loaded", kindName(state_->kind)));
        return;
    }
    core.calls.push_back(fmt::format("show {}", kindName(state_->kind)));
    const bool rewarded = state_->kind == AdKind::Rewarded;
    const AdScript& script = rewarded ? core.scripts.rewarded : core.scripts.interstitial;
    auto& shows = rewarded ? core.rewardedShows : core.interstitialShows;
    AdOutcome outcome = scriptEntry(script.outcomes, shows++, AdOutcome::CloseOnly);
    // Interstitials never pay: a scripted RewardThenClose is played as CloseOnly.
    if (!rewarded && outcome != AdOutcome::LeaveApplication) outcome = AdOutcome::CloseOnly;
    const double length = script.showSeconds;
    const AdReward reward = script.reward;

    // One load serves one showing; a second show() needs another load.
    state_->loaded = false;
    ++state_->shows;
    core.leaveAsked = true;
    // The latest show takes the screen even if another placement had it.
    core.showingOwner = state_.get();
    core.showingKind = state_->kind;
    core.showingEnds = core.queue.now() + length;

    // If B was shown over A, A's close leaves B on screen but still fires A's handler. The screen
    // is freed first, so a handler that calls show() doesn't have its new showing cleared.
    auto close = [](State& state) {
        if (state.core->showingOwner == &state) state.core->closeShowing();
        fire(state.events.closed);
    };
    auto pay = [reward](State& state) { fire(state.events.rewarded, reward); };
    // Zero delay still waits for the queue: after the pause when show() is called between updates,
    // but in the same pass, ahead of the pause, when called from a queued handler.
    later(state_, kShow, 0, [rewarded](State& state) {
        fire(state.events.opening);
        if (rewarded) fire(state.events.started);
    });
    switch (outcome) {
        case AdOutcome::RewardThenClose:
            // Both fall due at the same moment, so scheduling order alone puts the reward before
            // the close.
            later(state_, kShow, length, pay);
            later(state_, kShow, length, close);
            break;
        case AdOutcome::CloseThenReward:
            later(state_, kShow, length, close);
            // With a length of 30 and 2 seconds after closing, payment comes at 32; another show()
            // before then drops it.
            later(state_, kShow, length + script.rewardAfterCloseSeconds, pay);
            break;
        case AdOutcome::CloseOnly:
            later(state_, kShow, length, close);
            break;
        case AdOutcome::LeaveApplication:
            later(state_, kShow, length / 2, [](State& state) { fire(state.events.leftApplication); });
            later(state_, kShow, length, close);
            break;
    }
}

// core_ must stay declared before rewarded_, whose state copies the pointer during initialisation.
AdService::AdService(AdScripts scripts)
    : core_(std::make_shared<Core>()),
      rewarded_(std::make_shared<AdPlacement::State>(
          AdPlacement::State{core_, AdKind::Rewarded, {}, false, 0, 0})) {
    core_->scripts = std::move(scripts);
}

AdService::~AdService() = default;

void AdService::initialize(std::function<void()> onComplete) {
    core_->calls.push_back("initialize");
    core_->queue.schedule(core_->scripts.initDelaySeconds, [done = std::move(onComplete)] {
        if (done) done();
    });
}

AdPlacement AdService::createInterstitial() {
    return AdPlacement(std::make_shared<AdPlacement::State>(
        AdPlacement::State{core_, AdKind::Interstitial, {}, false, 0, 0}));
}

void AdService::update(double deltaSeconds) {
    Core& core = *core_;
    // Asked before this update: the return never comes in the update that sent the app away.
    const bool leave = core.leaveAsked && !core.away;
    // If a closed handler shows another advert, the owner is set again and the application stays
    // away until that one closes too.
    const bool comeBack = !leave && core.away && core.returnAsked && core.showingOwner == nullptr;
    // Cleared before the handlers run, so a show() made inside one is kept for the next update.
    core.leaveAsked = false;
    if (leave) {
        core.away = true;
        core.returnAsked = false;
        fire(core.app.focus, false);
        fire(core.app.pause, true);
    } else if (comeBack) {
        core.away = false;
        core.returnAsked = false;
        fire(core.app.pause, false);
        fire(core.app.focus, true);
    }
    // Last, so a close that runs here is answered by a return in a later update.
    core.queue.advance(deltaSeconds);
}

void AdService::setAppEvents(AdAppEvents events) {
    core_->app = std::move(events);
}

std::optional<AdShowing> AdService::showing() const {
    if (core_->showingOwner == nullptr) return std::nullopt;
    // Time moves by the whole step before events run: a handler ahead of the close may see an end
    // of 5 with the clock at 5.2, which gives 0.
    return AdShowing{core_->showingKind, std::max(0.0, core_->showingEnds - core_->queue.now())};
}

const std::vector<std::string>& AdService::calls() const {
    return core_->calls;
}
AdScripts& AdService::scripts() {
    return core_->scripts;
}

}  // namespace platform
