#pragma once
#include <functional>
#include <vector>

#include "engine/ui/LayoutGroup.h"

namespace engine {

/// A long list of rows `rowHeight` high in a ScrollRect that makes only the rows in view: scrolled, a row
/// that leaves the view shows the item coming into it. Put it on the ScrollRect's content with a
/// ContentSizeFitter (vertical), so the content spans every item and the view scrolls over all of them.
/// Rows keep their width and are aligned across by `alignment.x`.
class RecyclingList : public LayoutGroup {
public:
    float rowHeight = 100.0f;
    float spacing = 0.0f;
    /// Makes one empty row under `content`; called when more rows are in view than were made.
    std::function<RectTransform&(RectTransform& content)> makeRow;
    /// Shows item `index` on `row`.
    std::function<void(RectTransform& row, int index)> bindRow;

    /// How many items there are; every row shows its item again at the next layout.
    void SetCount(int count);
    int count() const { return m_Count; }
    /// The rows made so far, and the item each shows (-1: none, hidden).
    struct Row {
        RectTransform* node;
        int index;
    };
    const std::vector<Row>& rows() const { return m_Rows; }

    /// Items at their places in the whole list (`sizes` one per item, heights ignored).
    Placement Place(std::span<const glm::vec2> sizes, glm::vec2 size) const override;
    glm::vec2 PreferredSize(const RectTransform& node) const override;
    void Arrange(RectTransform& node) override;

private:
    LayoutRect RowRect(int index, float rowWidth, float width) const;

    std::vector<Row> m_Rows;
    int m_Count = 0;
};

} // namespace engine
