/*
 * Resolves layer names stored in the current Physics2D to indices and bit masks.
 */
#include "engine/physics/LayerMask.h"

#include "engine/physics/Physics2D.h"

namespace engine {

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would match one of them.
    if (name.empty()) return -1;
    const auto& names = Physics2D::Current().m_LayerNames;
    // The lowest layer wins when two share a name.
    for (int i = 0; i < Physics2D::kLayerCount; ++i)
        if (names[i] == name) return i;
    return -1;
}

std::uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (std::string_view name : names)
        if (const int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
    return mask;
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= Physics2D::kLayerCount) return;
    Physics2D::Current().m_LayerNames[layer] = std::move(name);
}

} // namespace engine
