#include "engine/ui/LayoutGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"

namespace engine::ui_test {
namespace {

std::string Show(const std::vector<LayoutRect>& rects) {
    std::string out;
    for (const LayoutRect& r : rects)
        out += std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " + std::to_string(int(r.w)) + "x" +
               std::to_string(int(r.h)) + "; ";
    return out;
}

// Sizes in, rectangles out: each layout's own arithmetic, without nodes.
TEST(LayoutGroupTest, ListsAndGridsPlaceChildrenFromSpacingPaddingAlignmentAndTheirSizes) {
    VerticalList column;
    HorizontalList row;
    GridLayout grid;
    struct Case {
        const char* what;
        LayoutGroup* layout;
        glm::vec4 padding;
        glm::vec2 alignment;
        float spacing; // lists; the grid takes it on both axes
        int columns;
        std::vector<glm::vec2> sizes;
        glm::vec2 area;
        std::vector<LayoutRect> rects;
        glm::vec2 preferred;
    };
    const std::vector<Case> cases = {
        {"column from the top left", &column, {10, 20, 0, 0}, {0, 0}, 5, 0, {{100, 50}, {80, 30}}, {400, 400},
         {{10, 20, 100, 50}, {10, 75, 80, 30}}, {110, 105}},
        {"column centred across, rows at the bottom", &column, {0, 0, 0, 10}, {0.5f, 1}, 0, 0,
         {{100, 50}, {60, 50}}, {200, 210}, {{50, 100, 100, 50}, {70, 150, 60, 50}}, {100, 110}},
        {"row right-aligned, the low child centred in its height", &row, {0, 0, 20, 0}, {1, 0.5f}, 40, 0,
         {{330, 90}, {260, 60}}, {1000, 90}, {{350, 0, 330, 90}, {720, 15, 260, 60}}, {650, 90}},
        {"nothing to place: the padding", &row, {3, 4, 5, 6}, {0.5f, 0.5f}, 10, 0, {}, {100, 100}, {}, {8, 10}},
        {"grid of three, the last line short", &grid, {0, 0, 0, 0}, {0, 0}, 28, 3,
         {{560, 96}, {560, 96}, {560, 96}, {560, 96}}, {1736, 220},
         {{0, 0, 560, 96}, {588, 0, 560, 96}, {1176, 0, 560, 96}, {0, 124, 560, 96}}, {1736, 220}},
        {"grid cells as wide as their column's widest, a child centred in its cell", &grid, {10, 10, 10, 10},
         {0.5f, 0.5f}, 0, 2, {{100, 40}, {50, 40}, {60, 80}, {50, 20}}, {170, 140},
         {{10, 10, 100, 40}, {110, 10, 50, 40}, {30, 50, 60, 80}, {110, 80, 50, 20}}, {170, 140}},
    };
    for (const Case& c : cases) {
        c.layout->padding = c.padding;
        c.layout->alignment = c.alignment;
        column.spacing = row.spacing = c.spacing;
        grid.spacing = glm::vec2(c.spacing);
        grid.columns = c.columns;
        const Placement p = c.layout->Place(c.sizes, c.area);
        EXPECT_EQ(Show(p.rects), Show(c.rects)) << c.what;
        EXPECT_EQ(p.preferredSize, c.preferred) << c.what;
    }
}

class LayoutNodesTest : public UiTest {};

// On real nodes: only active children count, each keeps its pivot, and a fitter makes a list's node as big
// as its rows, also as the content of a scroll view, which then scrolls exactly over them.
TEST_F(LayoutNodesTest, AFittedListInAScrollViewPlacesItsActiveRowsAndScrollsOverThem) {
    RectTransform& view = Box(*canvasRect, "View", {0, 0}, {100, 100}, {300, 200});
    RectTransform& content = CreateNode(view, "Content", {0, 0}, {0, 0}, {300, 0});
    auto& list = content.gameObject().AddComponent<VerticalList>();
    list.spacing = 10;
    list.padding = {0, 5, 0, 5};
    content.gameObject().AddComponent<ContentSizeFitter>().horizontal = false;
    auto& scroll = view.gameObject().AddComponent<ScrollRect>();
    scroll.content = &content;
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 5; ++i) {
        rows.push_back(&CreateNode(content, "Row" + std::to_string(i), {0.5f, 0.5f}, {999, 999}, {300, 90}));
    }
    rows[1]->gameObject().SetActive(false);
    canvas->Layout();
    EXPECT_EQ(content.sizeDelta, glm::vec2(300, 5 + 4 * 90 + 3 * 10 + 5));
    const float tops[] = {105, 0, 205, 305, 405}; // the view's top at 100, then the padding
    for (int i : {0, 2, 3, 4}) {
        EXPECT_EQ(rows[i]->ScreenRectangle().y, tops[i]) << i;
        EXPECT_EQ(rows[i]->ScreenRectangle().x, 100) << i;
        EXPECT_EQ(rows[i]->pivot, glm::vec2(0.5f)) << i;
    }
    scroll.SetContentPosition({0, -10000});
    canvas->Layout();
    EXPECT_EQ(content.anchoredPosition.y, 200 - content.sizeDelta.y); // the last row at the view's bottom
    EXPECT_EQ(rows[4]->ScreenRectangle().y + 90 + 5, 300);
}

// A list of a thousand items makes only the rows in view; scrolled, the rows show the items now in view.
TEST_F(LayoutNodesTest, ARecyclingListMakesOnlyTheRowsInViewAndRebindsThemAsItScrolls) {
    RectTransform& view = Box(*canvasRect, "View", {0, 0}, {0, 0}, {400, 250});
    RectTransform& content = CreateNode(view, "Content", {0, 0}, {0, 0}, {400, 0});
    auto& list = content.gameObject().AddComponent<RecyclingList>();
    list.rowHeight = 100;
    list.spacing = 0;
    int made = 0;
    list.makeRow = [&](RectTransform& parent) -> RectTransform& {
        ++made;
        return CreateNode(parent, "Row", {0, 0}, {0, 0}, {400, 100});
    };
    std::vector<std::pair<RectTransform*, int>> bound;
    list.bindRow = [&](RectTransform& row, int index) { bound.emplace_back(&row, index); };
    content.gameObject().AddComponent<ContentSizeFitter>().horizontal = false;
    auto& scroll = view.gameObject().AddComponent<ScrollRect>();
    scroll.content = &content;
    list.SetCount(1000);

    struct Case {
        float offset;                 // how far the content is scrolled down
        std::vector<int> items;       // the items shown, in the order of the rows
        std::vector<float> tops;      // where each shown row is, on the screen
    };
    const Case cases[] = {
        {0, {0, 1, 2}, {0, 100, 200}},
        {150, {3, 1, 2}, {150, -50, 50}},    // row 0 left the view and came back as item 3
        {99950, {997, 998, 999}, {-50, 50, 150}}, // the end of the list: nothing past it
    };
    for (const Case& c : cases) {
        scroll.SetContentPosition({0, -c.offset});
        canvas->Layout();
        std::vector<int> items;
        std::vector<float> tops;
        for (const RecyclingList::Row& row : list.rows()) {
            if (row.index < 0) continue;
            items.push_back(row.index);
            tops.push_back(row.node->ScreenRectangle().y);
        }
        EXPECT_EQ(items, c.items) << c.offset;
        EXPECT_EQ(tops, c.tops) << c.offset;
    }
    EXPECT_EQ(made, 3);
    EXPECT_EQ(content.sizeDelta.y, 100000);
    EXPECT_EQ(bound.back().second, 999);
    // Fewer items than rows: the spare rows hide.
    list.SetCount(1);
    canvas->Layout();
    EXPECT_EQ(list.rows()[0].node->gameObject().activeSelf() + list.rows()[1].node->gameObject().activeSelf() +
                  list.rows()[2].node->gameObject().activeSelf(),
              1);
}

} // namespace
} // namespace engine::ui_test
