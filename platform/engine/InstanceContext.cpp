/*
 * Finds a copied component by node and index, neither checked against the upper bound; negative
 * indexes give the transform.
 */
#include "platform/engine/InstanceContext.h"

#include "platform/engine/GameObject.h"

namespace platform {

Component* InstanceContext::component(int node, int index) const {
    if (index < 0) return &object(node)->transform();
    return components[static_cast<std::size_t>(node)][static_cast<std::size_t>(index)];
}

}  // namespace platform
