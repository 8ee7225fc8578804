#pragma once
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class RectTransform;

/// A rectangle inside a node, in reference pixels from the node's top-left corner (y down).
struct LayoutRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool operator==(const LayoutRect&) const = default;
};

/// Where a layout puts each child, and how big it wants its node to be.
struct Placement {
    std::vector<LayoutRect> rects; ///< one per child, in order
    glm::vec2 preferredSize{0.0f}; ///< the children, their spacing and the padding
};

/// A layout container: it places the active child nodes of its node, in hierarchy order, each at its
/// preferred size (its sizeDelta, or what its own ContentSizeFitter makes of it), and nobody else moves
/// them. Children are pinned at the node's top-left corner, so their sizeDelta is their size; their pivot
/// is kept. The node runs it as it is laid out, every layout, before its children.
///
/// - `padding`: left, top, right, bottom, kept free inside the node.
/// - `alignment`: where the children sit in the room the padding leaves, per axis from 0 (left, top) to 1
///   (right, bottom); (0.5, 0.5) centres them. A child narrower than its row or column is aligned in it
///   the same way.
class LayoutGroup : public Component {
public:
    glm::vec4 padding{0.0f};
    glm::vec2 alignment{0.0f};

    /// Where children of `sizes` go in a node of `size`: the layout itself, without any node.
    virtual Placement Place(std::span<const glm::vec2> sizes, glm::vec2 size) const = 0;

    /// What the node's children ask for, padding included.
    virtual glm::vec2 PreferredSize(const RectTransform& node) const;
    /// Places the node's children for its size as last laid out; RectTransform::Layout calls it.
    virtual void Arrange(RectTransform& node);

protected:
    /// The active children and their preferred sizes.
    static std::vector<RectTransform*> Children(const RectTransform& node);
    static std::vector<glm::vec2> Sizes(const std::vector<RectTransform*>& children);
    /// Pins `child` at `rect` of its parent, keeping its pivot.
    static void Put(RectTransform& child, const LayoutRect& rect);
};

/// Children one after another along one axis, `spacing` apart; across it each is aligned by `alignment`.
class ListLayout : public LayoutGroup {
public:
    float spacing = 0.0f;

    Placement Place(std::span<const glm::vec2> sizes, glm::vec2 size) const override;

protected:
    explicit ListLayout(bool vertical) : m_Vertical(vertical) {}

private:
    bool m_Vertical;
};

/// Children from the top down.
class VerticalList : public ListLayout {
public:
    VerticalList() : ListLayout(true) {}
};

/// Children from left to right.
class HorizontalList : public ListLayout {
public:
    HorizontalList() : ListLayout(false) {}
};

/// Children in rows of `columns`, line by line from the top left. A column is as wide as its widest child
/// and a row as high as its highest one; cells are `spacing` apart.
class GridLayout : public LayoutGroup {
public:
    int columns = 1;
    glm::vec2 spacing{0.0f};

    Placement Place(std::span<const glm::vec2> sizes, glm::vec2 size) const override;
};

} // namespace engine
