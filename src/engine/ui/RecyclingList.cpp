/*
 * Lays out a long list with a small pool of row nodes. Arrange works out which items the viewport
 * shows, unbinds rows whose item fell outside, gives them to items that came in, then positions
 * the bound rows and hides the rest. Sizes come from the item count instead of from nodes, so the
 * content is as tall as the whole list. SetCount only drops the bindings, and the next Arrange
 * binds again.
 */
#include "engine/ui/RecyclingList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// A negative count becomes 0. The nodes stay in the pool; index -1 marks them free, which forces
// bindRow to run again even for an item that was already showing.
void RecyclingList::SetCount(int count) {
    m_Count = std::max(0, count);
    for (Row& row : m_Rows) row.index = -1;
}

LayoutRect RecyclingList::RowRect(int index, float rowWidth, float width) const {
    // The width left between the side padding; alignment.x shares out what the row leaves over.
    // With room 500, a row 300 wide and alignment.x 0.5, the row starts 100 past the left padding.
    const float room = width - padding.x - padding.z;
    return {padding.x + alignment.x * (room - rowWidth), padding.y + static_cast<float>(index) * (rowHeight + spacing),
            rowWidth, rowHeight};
}

Placement RecyclingList::Place(std::span<const glm::vec2> sizes, glm::vec2 size) const {
    Placement out;
    float widest = 0.0f;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        out.rects.push_back(RowRect(static_cast<int>(i), sizes[i].x, size.x));
        widest = std::max(widest, sizes[i].x);
    }
    const float rows = static_cast<float>(sizes.size());
    // Spacing lies only between rows, so three rows of 100 with spacing 10 take 320 plus padding;
    // the max keeps an empty list from subtracting one gap.
    out.preferredSize = {widest + padding.x + padding.z,
                         padding.y + padding.w + rows * rowHeight + std::max(0.0f, rows - 1) * spacing};
    return out;
}

glm::vec2 RecyclingList::PreferredSize(const RectTransform& /*node*/) const {
    float widest = 0.0f;
    for (const Row& row : m_Rows) widest = std::max(widest, row.node->sizeDelta.x);
    const float rows = static_cast<float>(m_Count);
    return {widest + padding.x + padding.z, padding.y + padding.w + rows * rowHeight + std::max(0.0f, rows - 1) * spacing};
}

void RecyclingList::Arrange(RectTransform& node) {
    const RectTransform* viewport = node.parentRect();
    // Scrolling down moves the content to a negative y, so the negated offset is how far the
    // view's top lies below the content's top.
    const float top = -node.anchoredPosition.y;
    const float height = viewport ? viewport->Size().y : node.Size().y;
    const float pitch = rowHeight + spacing;
    // This empty range stays when there is nothing to show: no index lies within 0 to -1, so every
    // row is freed and then hidden.
    int first = 0, last = -1;
    if (m_Count > 0 && pitch > 0.0f && height > 0.0f) {
        // With a pitch of 110, no padding, top 250 and height 300, first is floor(2.27) = 2 and
        // last is ceil(5) - 1 = 4; item 5 starts exactly at the bottom edge and is left out.
        first = std::clamp(static_cast<int>(std::floor((top - padding.y) / pitch)), 0, m_Count - 1);
        // The last item whose top lies above the view's bottom edge.
        last = std::clamp(static_cast<int>(std::ceil((top + height - padding.y) / pitch)) - 1, first, m_Count - 1);
    }
    // Rows whose item left the view are free for the items that came in.
    for (Row& row : m_Rows)
        if (row.index < first || row.index > last) row.index = -1;
    for (int index = first; index <= last; ++index) {
        // An item that stayed in view keeps its row and is not bound again, so scrolling costs a
        // bind only for items coming in.
        if (std::any_of(m_Rows.begin(), m_Rows.end(), [&](const Row& row) { return row.index == index; })) continue;
        auto freeRow = std::find_if(m_Rows.begin(), m_Rows.end(), [](const Row& row) { return row.index < 0; });
        if (freeRow == m_Rows.end()) {
            if (!makeRow) return;
            // The new row enters as free and goes through the same binding steps as a reused one.
            // The iterator is taken afresh because push_back may move the vector's storage.
            m_Rows.push_back({&makeRow(node), -1});
            freeRow = m_Rows.end() - 1;
        }
        freeRow->index = index;
        freeRow->node->gameObject().SetActive(true);
        if (bindRow) bindRow(*freeRow->node, index);
    }
    for (const Row& row : m_Rows) {
        if (row.index < 0) {
            if (row.node->gameObject().activeSelf()) row.node->gameObject().SetActive(false);
            continue;
        }
        Put(*row.node, RowRect(row.index, row.node->sizeDelta.x, node.Size().x));
    }
}

} // namespace engine
