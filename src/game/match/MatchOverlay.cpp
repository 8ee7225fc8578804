/*
 * Draws the running match's display straight through the renderer, working everything out again at
 * each Draw from GameManager and MatchData. The ranking table is the exception: its rows sit in
 * m_Ranks, filled by the callback that Start hands to MatchData, and Draw only reads them. Before
 * play starts, Draw shows a waiting text and returns. Sizes are multiplied by the scale taken from
 * the target's size, while Place turns an anchor and an offset into a position.
 */
#include "game/match/MatchOverlay.h"

#include <fmt/format.h>

#include "engine/render/Renderer.h"
#include "game/characters/Character.h"
#include "game/match/GameManager.h"
#include "game/match/MatchData.h"
#include "game/util/Singleton.h"

namespace game {

namespace {
// Palette of the screens.
const glm::vec4 kText{1, 1, 1, 1};
const glm::vec4 kSoftText{0.75f, 0.84f, 1.0f, 1.0f};
const glm::vec4 kPlayerRow{1.0f, 0.69f, 0.0f, 1.0f};
const glm::vec4 kPanel{0.078f, 0.192f, 0.361f, 0.75f};
const glm::vec4 kMana{0.247f, 0.698f, 0.839f, 1.0f};
const glm::vec4 kGrowth{0.298f, 0.851f, 0.392f, 1.0f};
const glm::vec4 kBarBack{0.04f, 0.1f, 0.2f, 0.8f};

void Bar(engine::Renderer& r, glm::vec2 centre, glm::vec2 size, float fill, const glm::vec4& color,
         const std::string& label, float scale) {
    const engine::ScreenRect back{centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
    r.FillRect(back, kBarBack);
    // The clamp keeps the coloured part inside its back: a fill of 1.3 draws the full width, a
    // negative one draws nothing.
    r.FillRect({back.x, back.y, size.x * std::clamp(fill, 0.0f, 1.0f), size.y}, color);
    engine::TextStyle style{.size = 30 * scale, .color = kText, .outline = 3 * scale};
    r.DrawText(label, centre, style);
}
} // namespace

void MatchOverlay::Start() {
    Singleton<MatchData>::Instance().m_OnUpdateRank = [this](int index, const std::string& name, int score) {
        // Ranks beyond the five rows are dropped here, so a larger roster can report every index
        // without writing past the array.
        if (index >= 0 && index < static_cast<int>(m_Ranks.size()))
            m_Ranks[static_cast<std::size_t>(index)] = {name, score};
    };
}

void MatchOverlay::Draw(engine::Renderer& r) {
    const glm::vec2 target = TargetSize();
    const float s = UiScale(target);
    GameManager& gm = Singleton<GameManager>::Instance();
    MatchData& match = Singleton<MatchData>::Instance();
    const engine::TextStyle big{.size = 72 * s, .color = kText, .outline = 5 * s};

    if (!gm.m_IsStartPlay) {
        r.DrawText("Next match…", Place({0.5f, 0.45f}, {0, 0}, target), big);
        return;
    }
    r.DrawText(gm.DisPlayTime(), Place({0.5f, 0}, {0, 60}, target), big);

    const Character* player = match.m_PlayerCharacter.Get();
    const CharacterIngameData* entry = match.GetPlayerInGameData();
    if (player) {
        // While alive, the life in use counts as a heart too: with m_RebornCount at 2, three
        // hearts are lit, and on death the third goes dark.
        const int hearts = player->m_IsDead ? player->m_RebornCount : player->m_RebornCount + 1;
        for (int i = 0; i < 3; ++i) {
            const glm::vec2 p = Place({0, 0}, {50.0f + 80.0f * static_cast<float>(i), 50}, target);
            r.DrawSprite("Heart", {p.x - 35 * s, p.y - 35 * s, 70 * s, 70 * s}, 0,
                         i < hearts ? glm::vec4(1) : glm::vec4(0.3f, 0.3f, 0.4f, 0.6f));
        }
        const glm::vec2 bars = Place({0.5f, 1}, {0, -110}, target);
        // A maximum of zero gives an empty bar instead of a division by zero.
        Bar(r, bars, {560 * s, 34 * s}, player->m_MaxMP > 0 ? player->m_CurrentMP / player->m_MaxMP : 0, kMana,
            fmt::format("MP {}/{}", player->GetMP(), player->GetMaxMP()), s);
        Bar(r, bars + glm::vec2(0, 56 * s), {560 * s, 34 * s}, player->GetSushiProgress(), kGrowth,
            fmt::format("Size {}  {}", player->m_CurrentSizeLevel, player->GetSushiProgressString()), s);
    }
    if (entry) {
        const engine::TextStyle kills{.size = 40 * s, .color = kSoftText, .outline = 3 * s};
        r.DrawText(fmt::format("Kills {}", entry->m_Kill), Place({0.5f, 0}, {0, 130}, target), kills);
    }

    // The five best, best first.
    const glm::vec2 corner = Place({1, 0}, {-30, 25}, target);
    const float rowH = 46 * s, width = 420 * s;
    r.FillRect({corner.x - width, corner.y, width, rowH * 5 + 16 * s}, kPanel);
    // Stops at the smaller of five and the roster size, so with three characters the last two rows
    // stay blank although the panel keeps its full height.
    for (std::size_t i = 0; i < m_Ranks.size() && i < static_cast<std::size_t>(match.m_CharacterCount()); ++i) {
        const RankRow& e = m_Ranks[i];
        // The player's row is recognised by name; without an entry every row gets the normal
        // colour.
        engine::TextStyle row{.size = 32 * s,
                              .color = entry && e.name == entry->m_CharacterName ? kPlayerRow : kText,
                              .align = engine::TextAlign::Left,
                              .outline = 2 * s,
                              .font = engine::Font::Body};
        // The half row gives the vertical middle: at scale 1 the first row is centred 8 + 23 = 31
        // below the panel's top.
        const float y = corner.y + 8 * s + rowH * (static_cast<float>(i) + 0.5f);
        r.DrawText(fmt::format("{}. {}", i + 1, e.name), {corner.x - width + 16 * s, y}, row);
        row.align = engine::TextAlign::Right;
        r.DrawText(std::to_string(e.score), {corner.x - 16 * s, y}, row);
    }
}

} // namespace game
