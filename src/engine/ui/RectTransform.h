#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Renderer.h"

namespace engine {

class Graphic;
class CanvasGroup;
class ContentSizeFitter;
class LayoutGroup;

/// The UI transform of one node of a canvas tree, relative to its parent node's rectangle.
///
/// Units are reference pixels of the canvas (1920 × 1080 is the reference screen); x runs right and y
/// runs DOWN, so anchor (0, 0) is the parent's top-left corner and (1, 1) its bottom-right one.
/// - `anchorMin`/`anchorMax`: where the corners of this rectangle are pinned in the parent, as fractions of
///   its size. Equal anchors pin a point (the rectangle keeps `sizeDelta` as its size); different anchors
///   stretch (the rectangle is the anchored area grown by `sizeDelta`).
/// - `pivot`: the point of this rectangle (fractions of its size) placed at the anchor point plus
///   `anchoredPosition`; scaling happens about it.
/// - `localScale` scales this node and its subtree about the pivot; `rotation` (degrees, counter-
///   clockwise) turns only what this node itself draws, not its children or its hit area.
class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};
    glm::vec2 localScale{1.0f};
    float rotation = 0.0f;
    /// A second scale that widgets set to show their state (a pressed button), so clips keep localScale.
    float stateScale = 1.0f;

    /// Pins the pivot point `anchor` of the parent (anchors and pivot alike), at `position`, `size` big.
    void SetAnchored(glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
    /// Stretches over the parent, inset by `left, top, right, bottom`.
    void SetStretched(glm::vec4 insets = glm::vec4(0.0f));

    /// The size of this rectangle in reference pixels, as last laid out.
    glm::vec2 Size() const { return m_Size; }
    /// The rectangle in pixels of the render target, as last laid out (scales included).
    ScreenRect ScreenRectangle() const;
    /// Whether a point (target pixels) lies on the rectangle, as laid out without the state scale.
    bool Contains(glm::vec2 screenPoint) const;
    /// A point of this rectangle (reference pixels from its top-left corner) in target pixels, and back.
    glm::vec2 LocalToScreen(glm::vec2 local) const { return m_Origin + local * m_Scale; }
    glm::vec2 ScreenToLocal(glm::vec2 screen) const;
    /// Target pixels per reference pixel of this node (the canvas scale times every local scale above).
    glm::vec2 PixelScale() const { return m_Scale; }
    /// Where the pivot of this rectangle is, in target pixels.
    glm::vec2 PivotOnScreen() const { return LocalToScreen(pivot * m_Size); }
    /// Moves the rectangle so its pivot sits at `screenPoint` (target pixels), keeping its anchors.
    void SetPivotOnScreen(glm::vec2 screenPoint);

    /// Children do not draw outside this rectangle (and cannot be hit there).
    bool clipChildren = false;

    RectTransform* parentRect() const;
    /// The direct child nodes, in hierarchy order (later ones draw on top).
    std::vector<RectTransform*> childRects() const;

    /// Places this node inside a parent whose top-left corner is at `origin` (target pixels), `size`
    /// reference pixels big, drawn at `scale` target pixels per reference pixel; then its active children
    /// (placed first by the node's LayoutGroup, if it has one, after its ContentSizeFitter sized it).
    void Layout(glm::vec2 origin, glm::vec2 size, glm::vec2 scale);

    // What lives on this node, found again when its components change.
    const std::vector<Graphic*>& graphics() const;
    CanvasGroup* group() const;
    LayoutGroup* layoutGroup() const;
    ContentSizeFitter* fitter() const;

private:
    void Refresh() const;

    glm::vec2 m_Origin{0.0f};
    glm::vec2 m_Size{0.0f};
    glm::vec2 m_Scale{1.0f};
    ScreenRect m_HitRect;
    glm::vec2 m_ParentOrigin{0.0f};
    glm::vec2 m_ParentScale{1.0f};
    mutable std::vector<Graphic*> m_Graphics;
    mutable CanvasGroup* m_Group = nullptr;
    mutable LayoutGroup* m_LayoutGroup = nullptr;
    mutable ContentSizeFitter* m_Fitter = nullptr;
    mutable std::size_t m_ComponentCount = 0;
};

} // namespace engine
