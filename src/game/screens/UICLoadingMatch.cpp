/*
 * Binds a fixed grid of rows to the current roster and polls them until the visible ones are
 * ready. Build makes the rows once; Setup fills or hides each of them and starts WaitAllReady,
 * which animates the heading while it waits. At the end the stored callback runs first and the
 * screen closes after it.
 */
#include "game/screens/UICLoadingMatch.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/RequiredNames.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiNode.h"
#include "game/gamedata/GameData.h"
#include "game/match/MatchData.h"
#include "game/screens/UILoadingInfor.h"
#include "game/screens/UI_Game.h"
#include "game/screens/UiStyle.h"
#include "game/util/Singleton.h"

namespace game {

namespace {
constexpr int kColumns = 3;
constexpr float kRowWidth = 560, kRowHeight = 96, kGap = 28;
} // namespace

void UICLoadingMatch::Build(engine::GameObject& root) {
    engine::RectTransform& screen = root.AddComponent<engine::RectTransform>();
    screen.SetStretched();
    auto& loading = root.AddComponent<UICLoadingMatch>();
    // A page of its own over the arena: the deep water, a little lighter at the top.
    screen.gameObject().AddComponent<engine::Image>("", glm::vec4(0.043f, 0.118f, 0.247f, 0.96f));
    loading.m_TextMatching = &ui::AddLabel(engine::CreateNode(screen, "Matching", {0.5f, 0}, {0, 70}, {1400, 130}),
                                           loading.m_Text.front(), 96);
    engine::RectTransform& grid = engine::CreateNode(screen, "Roster", {0.5f, 0.5f}, {0, 70}, {0, 0});
    auto& layout = grid.gameObject().AddComponent<engine::GridLayout>();
    layout.columns = kColumns;
    layout.spacing = glm::vec2(kGap);
    // All 18 rows exist from the start, 6 lines of 3; Setup shows and hides them and never creates
    // one.
    for (int i = 0; i < kRows; ++i) {
        engine::RectTransform& row = engine::CreateNode(grid, fmt::format("Row{}", i));
        row.sizeDelta = {kRowWidth, kRowHeight};
        loading.m_UILoadingInfor.push_back(&UILoadingInfor::Build(row));
    }
    // Sized for the largest roster and filled line by line from the top, so a smaller one keeps its place.
    grid.sizeDelta = layout.PreferredSize(grid);
}

std::string UICLoadingMatch::GetCountryFlag(const std::string& country) {
    return GameData::Instance().m_CountryFlagConfig.GetCountryFlag(country);
}

// The extra parameter makes this a separate overload, not an override of the virtual Setup(), so
// the base step that puts the screen on the stack is called by hand.
void UICLoadingMatch::Setup(std::function<void()> onLoadingCompleteCallBack) {
    UICanvas::Setup();
    OnLoadingCompleteCallback = std::move(onLoadingCompleteCallBack);
    const auto& roster = Singleton<MatchData>::Instance().m_CharacterIngameDataList;
    for (std::size_t i = 0; i < m_UILoadingInfor.size(); ++i) {
        UILoadingInfor& row = *m_UILoadingInfor[i];
        // A roster of 10 shows rows 0 to 9 and hides 10 to 17. Entries beyond the last row get no
        // row.
        const bool shown = i < roster.size();
        row.gameObject().SetActive(shown);
        if (shown) row.Setup(roster[i]->m_CharacterName, roster[i]->m_IsPlayer, GetCountryFlag(roster[i]->m_Country));
    }
    // Without this a second Setup would leave the earlier wait running beside the new one, and
    // both could call the callback.
    StopAllRoutines();
    StartRoutine(WaitAllReady());
}

// Hidden rows count as ready because they have no fish to wait for. An empty roster is therefore
// ready at once.
bool UICLoadingMatch::IsAllReady() const {
    return std::all_of(m_UILoadingInfor.begin(), m_UILoadingInfor.end(),
                       [](const UILoadingInfor* row) { return !row->gameObject().activeSelf() || row->m_IsReady; });
}

engine::Routine UICLoadingMatch::WaitAllReady() {
    for (std::size_t n = 0;; ++n) {
        if (IsAllReady()) {
            // The copy stays valid while it runs, even if the callback assigns a new
            // OnLoadingCompleteCallback.
            auto callback = OnLoadingCompleteCallback;
            if (callback) callback();
            manager->CloseUI(m_ID);
            co_return;
        }
        // The index wraps around: with four texts, n = 5 shows text 1, the one with a single dot.
        m_TextMatching->text = m_Text[n % m_Text.size()];
        co_await engine::WaitSeconds{kTestSeconds};
    }
}

} // namespace game
