#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/TypeBuilder.h"

// The install-attribution client, one for the whole run on a hidden object: its start starts the
// attribution service with the settings "attribution.appId" and "attribution.developerKey" and asks
// the platform for the advertising identifier, which it keeps in NetworkEntityData::AdvertisingID
// for the server commands and the support mail.
class AttributionManager : public platform::Component {
public:
    static void describe(platform::TypeBuilder<AttributionManager>& t);

    // The live one; else one in the loaded scenes; else a new hidden persistent one.
    static AttributionManager& instance();
    // Only logs: the boot calls it so that the object exists early; the work is done at start.
    void generate();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
