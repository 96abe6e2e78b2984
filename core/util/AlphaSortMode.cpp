/*
 * Switches the camera's transparency sorting once, on Awake; without a camera nothing happens.
 */
#include "core/util/AlphaSortMode.h"

#include "platform/render/Camera.h"

void AlphaSortMode::Awake() {
    if (auto* camera = GetComponent<platform::Camera>()) {
        camera->transparencySortMode = platform::TransparencySortMode::Orthographic;
    }
}
