/*
 * Converts points between world and screen for an unrotated orthographic view, and finds the main
 * camera. The conversions share one scale, pixelsPerUnit(), and read the display's size anew on
 * each call. The camera's position maps to the middle of the display, and the world and screen
 * conversions undo each other up to rounding.
 */
#include "platform/render/Camera.h"

#include "platform/engine/Engine.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/Display.h"

namespace platform {

void Camera::describe(TypeBuilder<Camera>& t) {
    t.field("orthographicSize", &Camera::orthographicSize)
        .field("backgroundColor", &Camera::backgroundColor)
        .field("transparencySortMode", &Camera::transparencySortMode);
}

Camera* Camera::main() {
    Engine* engine = Engine::tryCurrent();
    return engine ? mainOf(*engine) : nullptr;
}

Camera* Camera::mainOf(const Engine& engine) {
    // The first enabled camera in the engine's order wins; callers must expect null when there is
    // none.
    for (Camera* c : engine.findObjectsOfType<Camera>()) {
        if (c->enabled()) return c;
    }
    return nullptr;
}

float Camera::pixelsPerUnit() const {
    const Display& d = engine().service<Display>();
    // The view is 2 * orthographicSize units high: 720 pixels at size 5 give 72 per unit. A size
    // of zero or less falls back to 1 instead of dividing by it.
    return orthographicSize > 0 ? static_cast<float>(d.height()) / (2 * orthographicSize) : 1.0f;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Display& d = engine().service<Display>();
    Vector3 eye = transform().position();
    float k = pixelsPerUnit();
    // On 1280 by 720 pixels at size 5, a point 2 units right of the camera lands at x = 640 + 2 *
    // 72 = 784.
    return {static_cast<float>(d.width()) * 0.5f + (world.x - eye.x) * k,
            static_cast<float>(d.height()) * 0.5f + (world.y - eye.y) * k, world.z - eye.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    const Display& d = engine().service<Display>();
    Vector3 eye = transform().position();
    float k = pixelsPerUnit();
    return {eye.x + (screen.x - static_cast<float>(d.width()) * 0.5f) / k,
            eye.y + (screen.y - static_cast<float>(d.height()) * 0.5f) / k, eye.z + screen.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const Display& d = engine().service<Display>();
    return ScreenToWorldPoint({viewport.x * static_cast<float>(d.width()),
                               viewport.y * static_cast<float>(d.height()), viewport.z});
}

}  // namespace platform
