#include "platform/engine/Objects.h"

namespace platform {

void Destroy(GameObject* object) {
    if (object) object->engine().destroy(*object);
}

void Destroy(Component* component) {
    if (component) component->engine().destroy(*component);
}

void DontDestroyOnLoad(GameObject& object) {
    object.setPersistent(true);
}

}  // namespace platform
