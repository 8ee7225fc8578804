/*
 * Arranges a node's children in separate steps: Sizes asks each child what it wants, Place turns
 * those sizes into rectangles without touching a node, and Put writes a rectangle into a child's
 * anchors. Arrange runs all three for the node's laid-out size, while PreferredSize stops after
 * Place. A Place override must return one rectangle per size in the same order, because Arrange
 * pairs them with the children by index.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <numeric>

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// The start of a block `extent` long in room `room`, aligned by `a` (0 start, 1 end).
float Align(float room, float extent, float a) { return a * (room - extent); }
} // namespace

std::vector<RectTransform*> LayoutGroup::Children(const RectTransform& node) {
    std::vector<RectTransform*> children;
    for (Transform* child : node.transform().children())
        if (child->gameObject().activeSelf())
            if (auto* rt = child->gameObject().GetComponent<RectTransform>()) children.push_back(rt);
    return children;
}

std::vector<glm::vec2> LayoutGroup::Sizes(const std::vector<RectTransform*>& children) {
    std::vector<glm::vec2> sizes;
    sizes.reserve(children.size());
    for (RectTransform* child : children) {
        // Fit may rewrite sizeDelta, so it has to run before the size is read.
        if (auto* fitter = child->fitter()) fitter->Fit(*child);
        sizes.push_back(child->sizeDelta);
    }
    return sizes;
}

void LayoutGroup::Put(RectTransform& child, const LayoutRect& rect) {
    child.anchorMin = child.anchorMax = glm::vec2(0.0f);
    child.sizeDelta = {rect.w, rect.h};
    // The anchored position is where the pivot goes, so the pivot's share of the size is added: x
    // 10, width 100 and pivot 0.5 give 60, which leaves the left edge at 10.
    child.anchoredPosition = glm::vec2(rect.x, rect.y) + child.pivot * child.sizeDelta;
}

glm::vec2 LayoutGroup::PreferredSize(const RectTransform& node) const {
    // The zero size affects only the rectangles, which are dropped here; both layouts below work
    // out preferredSize from the children, spacing and padding.
    return Place(Sizes(Children(node)), glm::vec2(0.0f)).preferredSize;
}

void LayoutGroup::Arrange(RectTransform& node) {
    const std::vector<RectTransform*> children = Children(node);
    const Placement placement = Place(Sizes(children), node.Size());
    for (std::size_t i = 0; i < children.size(); ++i) Put(*children[i], placement.rects[i]);
}

Placement ListLayout::Place(std::span<const glm::vec2> sizes, glm::vec2 size) const {
    // Indices into the vectors, 0 for x and 1 for y, so one loop serves both directions.
    const int along = m_Vertical ? 1 : 0, across = 1 - along;
    const glm::vec2 start(padding.x, padding.y);
    const glm::vec2 room = size - start - glm::vec2(padding.z, padding.w);
    glm::vec2 content(0.0f);
    for (const glm::vec2& s : sizes) {
        content[along] += s[along];
        content[across] = std::max(content[across], s[across]);
    }
    // There is one gap fewer than children; the check keeps the unsigned size() - 1 from wrapping
    // when there are none.
    if (!sizes.empty()) content[along] += spacing * static_cast<float>(sizes.size() - 1);

    Placement out;
    out.preferredSize = content + start + glm::vec2(padding.z, padding.w);
    // Children 100 and 50 long, 10 apart, take 160. Centred in a room of 300 they start at 70 and
    // 180. Content longer than the room gives a negative offset when centred, so it spills over
    // both ends equally.
    float at = start[along] + Align(room[along], content[along], alignment[along]);
    for (const glm::vec2& s : sizes) {
        glm::vec2 p;
        p[along] = at;
        p[across] = start[across] + Align(room[across], s[across], alignment[across]);
        out.rects.push_back({p.x, p.y, s.x, s.y});
        at += s[along] + spacing;
    }
    return out;
}

Placement GridLayout::Place(std::span<const glm::vec2> sizes, glm::vec2 size) const {
    const int n = static_cast<int>(sizes.size());
    // Fewer children than columns leave no empty columns, and the lower bound of 1 keeps the
    // divisions below valid. Five children in 3 columns give (5 + 2) / 3 = 2 rows; no children
    // give 0 rows.
    const int cols = std::max(1, std::min(columns, n));
    const int rows = (n + cols - 1) / cols;
    std::vector<float> widths(static_cast<std::size_t>(cols), 0.0f), heights(static_cast<std::size_t>(rows), 0.0f);
    for (int i = 0; i < n; ++i) {
        auto& w = widths[static_cast<std::size_t>(i % cols)];
        auto& h = heights[static_cast<std::size_t>(i / cols)];
        w = std::max(w, sizes[static_cast<std::size_t>(i)].x);
        h = std::max(h, sizes[static_cast<std::size_t>(i)].y);
    }
    const glm::vec2 start(padding.x, padding.y);
    const glm::vec2 room = size - start - glm::vec2(padding.z, padding.w);
    glm::vec2 content(std::accumulate(widths.begin(), widths.end(), 0.0f),
                      std::accumulate(heights.begin(), heights.end(), 0.0f));
    // Without children rows - 1 is -1, which would take spacing off the content.
    if (n > 0) content += spacing * glm::vec2(cols - 1, rows - 1);

    Placement out;
    out.preferredSize = content + start + glm::vec2(padding.z, padding.w);
    // Alignment works twice: here for the whole block in the node, and below for each child in its
    // cell.
    const glm::vec2 origin = start + glm::vec2(Align(room.x, content.x, alignment.x), Align(room.y, content.y, alignment.y));
    glm::vec2 cell = origin;
    for (int i = 0; i < n; ++i) {
        const int c = i % cols, r = i / cols;
        // A new row returns to the left edge and drops by the height of the row above; the first
        // row is already at the origin and has none above it.
        if (c == 0 && r > 0) cell = {origin.x, cell.y + heights[static_cast<std::size_t>(r - 1)] + spacing.y};
        const glm::vec2 cellSize(widths[static_cast<std::size_t>(c)], heights[static_cast<std::size_t>(r)]);
        const glm::vec2 s = sizes[static_cast<std::size_t>(i)];
        const glm::vec2 p = cell + glm::vec2(Align(cellSize.x, s.x, alignment.x), Align(cellSize.y, s.y, alignment.y));
        out.rects.push_back({p.x, p.y, s.x, s.y});
        cell.x += cellSize.x + spacing.x;
    }
    return out;
}

} // namespace engine
