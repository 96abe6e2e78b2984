#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/engine/Vector3.h"
#include "platform/render/TransparencySortMode.h"

namespace platform {

class Engine;

// An orthographic camera looking at the world from its object's position: orthographicSize is half the
// height of the view in world units. The main camera is the first active, enabled one.
class Camera : public Component {
public:
    static void describe(TypeBuilder<Camera>& t);

    float orthographicSize = 5;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    TransparencySortMode transparencySortMode = TransparencySortMode::Default;

    static Camera* main();
    static Camera* mainOf(const Engine& engine);

    // Screen points are pixels, origin bottom-left; viewport points are fractions of the screen,
    // (0, 0) bottom-left to (1, 1) top-right. The z of a screen or viewport point is the distance in
    // front of the camera: the world point's z is the camera's z plus it, and back.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    // Screen pixels per world unit.
    float pixelsPerUnit() const;
};

}  // namespace platform
