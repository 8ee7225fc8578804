#pragma once
#include "engine/core/Component.h"

namespace engine {

/// Transparency and input switches for a node and everything under it: `alpha` multiplies the
/// drawing, `interactable` false makes every widget below refuse presses, `blocksRaycasts` false lets
/// pointers pass through the subtree to what lies under it.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

} // namespace engine
