#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class Renderer;
class RectTransform;

/// The root of a UI tree. Its node (which needs a RectTransform) covers the whole render target; the
/// tree is laid out for `referenceResolution` and scaled by ScaleFactor(), the largest scale at which the
/// reference picture fits. The canvas rectangle thus keeps the reference height on a wide screen and the
/// reference width on a tall one, and anchors place everything else: the same layout reads at 16:9, 4:3,
/// 19.5:9 and at any pixel density.
///
/// Each frame, after the world, the canvas lays out and draws its subtree in hierarchy order (later
/// siblings on top) in one pass. Canvases draw, and take pointers, by `sortOrder` (higher on top; among
/// equals the one enabled last). The order is read each frame: a canvas whose sortOrder changes, even
/// after it was enabled, moves in drawing and in input at once.
class Canvas : public Component {
public:
    glm::vec2 referenceResolution{1920.0f, 1080.0f};
    int sortOrder = 0;

    /// The picture the canvases live in, in pixels: the current renderer's output or, headless, the
    /// input's window size (pointers then come in those units); (0, 0) when neither is known.
    static glm::vec2 TargetSize();
    /// Target pixels per reference pixel.
    float ScaleFactor() const;
    /// The canvas rectangle in reference pixels.
    glm::vec2 Size() const;

    RectTransform& rectTransform() const;
    /// Places every active node for the current target size.
    void Layout();
    /// Lays out and draws the tree.
    void DrawTree(Renderer& renderer);

    /// The enabled canvases on active objects, in the order they were enabled.
    static const std::vector<Canvas*>& Enabled();
    /// The same, bottom first: as they draw, and the reverse of how they take pointers.
    static std::vector<Canvas*> Ordered();

    ~Canvas() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RemovePass();

    Renderer* m_Renderer = nullptr;
    int m_PassId = 0;
};

} // namespace engine
