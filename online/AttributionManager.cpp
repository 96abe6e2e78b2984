/*
 * Starts the attribution service and stores the advertising identifier. Awake claims the
 * process-wide slot that instance() reads and OnDestroy gives it up, while Start does the work
 * from the engine's settings. The identifier arrives through a callback into a static field, so
 * other code reads it there and not from this object.
 */
#include "online/AttributionManager.h"

#include <spdlog/spdlog.h>

#include "core/registry/NetworkEntityData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PersistentInstance.h"
#include "platform/services/EngineServices.h"
#include "platform/settings/Settings.h"

void AttributionManager::describe(platform::TypeBuilder<AttributionManager>&) {}

AttributionManager& AttributionManager::instance() {
    return platform::PersistentInstance<AttributionManager>::get("AttributionManager");
}

void AttributionManager::generate() {
    spdlog::info("AttributionManager is Generated!");
}

void AttributionManager::Awake() {
    platform::PersistentInstance<AttributionManager>::claim(*this);
}

void AttributionManager::OnDestroy() {
    platform::PersistentInstance<AttributionManager>::release(*this);
}

void AttributionManager::Start() {
    platform::Attribution& attribution = platform::EngineServices::current().attribution();
    const platform::Settings& settings = engine().settings();
    attribution.start(settings.text("attribution.appId"), settings.text("attribution.developerKey"));
    // The identifier is the player's: it stays out of the log above debug level.
    attribution.requestAdvertisingId(
        [](const std::string& advertisingId, bool trackingEnabled, const std::string& error) {
            spdlog::debug("================================= advertisingId {} {} {}", advertisingId,
                          trackingEnabled, error);
            // The lambda captures nothing and writes a static, so it does not depend on this
            // component still existing when the answer comes.
            NetworkEntityData::AdvertisingID = advertisingId;
        });
    // Logs the field as it stands right after the request; a later answer shows up only in the
    // callback's own line.
    spdlog::debug("==========AttributionManager ======================= advertisingId :{}",
                  NetworkEntityData::AdvertisingID);
}
