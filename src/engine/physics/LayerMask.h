#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

/// Names of the 32 physics layers (GameObject::layer) and masks built from them. The names belong to the
/// current Physics2D, so each world starts with only layer 0, "Default", named.
class LayerMask {
public:
    /// The layer called `name`, or -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    /// One bit per named layer (bit n for layer n); unknown names add nothing.
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
    /// Names (or, with an empty name, unnames) a layer in 0..31; other layers are ignored.
    static void SetLayerName(int layer, std::string name);
};

} // namespace engine
