/*
 * Plays real matches in a test arena and checks their course: the start, bosses, stars, deaths and
 * rebirths, ranks and the end. InitGame prepares the roster in MatchData and has to come before
 * StartGame, which spawns the fish and stars and starts the clock. Stepping the arena runs that
 * clock down, and FinishGame reports the result through a callback and hands the objects back to a
 * pool. Many tests write the clock, scores or names directly to reach a situation without playing
 * up to it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Text.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterMovement.h"
#include "game/match/CameraManager.h"
#include "game/match/GameManager.h"
#include "game/match/MatchData.h"
#include "game/match/RandomCharacterInfor.h"
#include "game/screens/UICIngame.h"
#include "game/util/Singleton.h"
#include "support/ArenaFixture.h"

using namespace game;

namespace {

class MatchFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each result is kept in a list rather than a flag, so a test can also see that a match
        // was reported once or not at all.
        gm.m_OnMatchFinished = [this](const GameManager::MatchResult& r) { results.push_back(r); };
        arena.matchData().InitGame(50);
        gm.StartGame();
    }
    int Stars() const {
        int n = 0;
        // The list may hold references whose object is gone, objects that are switched off, and
        // items other than stars; none of these count.
        for (auto& item : gm.m_ItemInmatch)
            if (item && item->activeInHierarchy() && item->CompareTag("Star")) ++n;
        return n;
    }

    // The fixed seed makes the random places and choices the same in each run.
    ArenaFixture arena{21};
    GameManager& gm = arena.gameManager();
    std::vector<GameManager::MatchResult> results;
};

TEST_F(MatchFlowTest, StartSpawnsTheRosterAndFortyStarsAndIgnoresASecondStart) {
    MatchData& match = arena.matchData();
    ASSERT_TRUE(match.m_PlayerCharacter);
    EXPECT_EQ(match.m_PlayerCharacter->transform().position(), glm::vec3(0, 15, 0));
    // The character count includes the player, who is not in the bot list, hence the + 1 here and
    // in later tests.
    EXPECT_EQ(static_cast<int>(match.m_BotChacters.size()) + 1, match.m_CharacterCount());
    EXPECT_EQ(Stars(), 40);
    gm.StartGame();
    // A second start that went through would add another set of stars to the 40.
    EXPECT_EQ(Stars(), 40);
    EXPECT_FLOAT_EQ(gm.m_TimePlay, 90.0f);
}

TEST_F(MatchFlowTest, OneFrameJumpingPastBothThresholdsSpawnsOneBossThenTheNext) {
    MatchData& match = arena.matchData();
    const int before = match.m_CharacterCount();
    // At 29.5 s both bosses are due, but a frame brings at most one: the count rises by 1, then by
    // 2, and 60 more frames add no third.
    gm.m_TimePlay = 29.5f; // as if one frame had jumped from above 60 s to below 30 s
    arena.Step();
    EXPECT_EQ(match.m_CharacterCount(), before + 1);
    arena.Step();
    EXPECT_EQ(match.m_CharacterCount(), before + 2);
    arena.Step(60);
    EXPECT_EQ(match.m_BossesSpawned, 2);
}

TEST_F(MatchFlowTest, LongLastFrameShowsZeroAndEndsTheMatchInThatFrame) {
    gm.m_TimeSpawnBoss = 0; // both bosses came already
    gm.m_TimePlay = 0.05f;
    // The engine is ticked directly, without the arena's own step, to get one frame of 0.3 s; the
    // start of the input frame therefore has to be called by hand. The clock would run to 0.05 -
    // 0.3 = -0.25, and the text must still read 0:00.
    arena.engine().input().BeginFrame();
    arena.engine().Tick(0.3f, 0.3f);
    EXPECT_FALSE(gm.m_IsStartPlay);
    ASSERT_NE(UICIngame::Find(), nullptr);
    EXPECT_EQ(UICIngame::Find()->m_TimeText->text, "0:00");
    ASSERT_EQ(results.size(), 1u);
    // Lasting until the clock runs out counts as a win.
    EXPECT_TRUE(results[0].isWin);
}

TEST_F(MatchFlowTest, AMatchLastsNinetySecondsOfGameTimeToTheFrame) {
    // The loop gives up after 100 s, so a match that does not end fails the check below instead of
    // hanging the test.
    const double start = engine::Time::time;
    while (results.empty() && engine::Time::time - start < 100.0) arena.Step();
    ASSERT_EQ(results.size(), 1u);
    // The tolerance is far smaller than a frame, so a single frame too many or too few is noticed.
    EXPECT_NEAR(engine::Time::time - start, GameManager::kMatchSeconds, 1e-6);
}

TEST_F(MatchFlowTest, StarsStayFortyWhileEatenAndEverythingReturnsToThePoolAtTheEnd) {
    int minStars = 40, maxStars = 40;
    for (int s = 0; s < 20; ++s) {
        arena.StepSeconds(1.0f);
        minStars = std::min(minStars, Stars());
        maxStars = std::max(maxStars, Stars());
    }
    EXPECT_EQ(minStars, 40);
    EXPECT_EQ(maxStars, 40);
    // FinishGame empties the list, so it is copied first to see what became of the items. The
    // player's pointer stays usable afterwards because pooled objects are switched off, not
    // destroyed.
    std::vector<engine::Ref<engine::GameObject>> seen = gm.m_ItemInmatch;
    Character* player = arena.matchData().m_PlayerCharacter.Get();
    gm.FinishGame(false);
    EXPECT_TRUE(gm.m_ItemInmatch.empty());
    EXPECT_EQ(arena.matchData().m_CharacterCount(), 0);
    for (auto& item : seen)
        if (item) {
            EXPECT_FALSE(item->activeSelf()) << item->name;
        }
    EXPECT_FALSE(player->gameObject().activeSelf());
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].isWin);
}

TEST_F(MatchFlowTest, KilledBotComesBackOutOfViewAtThePlayersSizeLevel) {
    MatchData& match = arena.matchData();
    arena.StepSeconds(3.1f); // past every spawn shield
    Character& player = *match.m_PlayerCharacter.Get();
    // The player grows after the bots were spawned, so the returning bot can match this level only
    // if it is read at the rebirth.
    player.SizeLevelUp();
    player.SizeLevelUp();
    Character& bot = *match.m_BotChacters.front().Get();
    bot.m_Shield->SetActive(false); // a shield skill may have raised a longer one
    // The name is copied because it identifies the fish after its death; the rebirth may use
    // another object.
    const std::string name = bot.m_FishName;
    // The kill is reported directly, so the test does not depend on two fish meeting.
    player.OnKillEnemy(bot);
    EXPECT_EQ(match.GetIngameData(name)->m_Score, 0);
    arena.StepSeconds(2.1f);
    Character* back = nullptr;
    for (auto& c : match.m_BotChacters)
        if (c && c->m_FishName == name && !c->m_IsDead && c->gameObject().activeInHierarchy()) back = c.Get();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_CurrentSizeLevel, player.m_CurrentSizeLevel);
    // The place is checked soon after the rebirth, before the bot has had time to swim far.
    EXPECT_TRUE(game::Singleton<CameraManager>::Instance().IsOutScreen(back->transform().position()));
    EXPECT_EQ(match.m_CharacterCount(), static_cast<int>(match.m_BotChacters.size()) + 1);
}

// The fish picture of every bot, as a circle round its centre that holds it whatever the heading.
struct Picture {
    glm::vec2 centre;
    float radius;
};
// Collects one circle for each active bot, from the sprite that spans its body. Only sprites
// directly under "Body" count, and "_Back" layers are left out so that a split picture is not
// counted twice.
std::vector<Picture> BotPictures(const MatchData& match) {
    std::vector<Picture> pictures;
    for (const auto& ref : match.m_BotChacters) {
        const Character* bot = ref.Get();
        if (!bot || !bot->gameObject().activeInHierarchy()) continue;
        std::vector<engine::SpriteRenderer*> sprites;
        bot->gameObject().GetComponentsInChildren<engine::SpriteRenderer>(sprites);
        for (const engine::SpriteRenderer* sprite : sprites) {
            // The picture lies on the model's "Body": whole, or split in layers of which "<sprite>_Body" spans it.
            const engine::Transform* holder = sprite->transform().parent();
            if (!holder || holder->gameObject().name != "Body") continue;
            const std::string& part = sprite->gameObject().name;
            if (part.ends_with("_Back")) continue;
            const glm::vec3 scale = sprite->transform().lossyScale();
            // A sprite's size is its height, and the width follows from the picture's aspect
            // ratio. The overall scale is used so that a bot's growth is included.
            const float width = sprite->size * engine::Sprites::AspectRatio(sprite->sprite) * scale.x;
            const float height = sprite->size * scale.y;
            const glm::vec3 at = sprite->transform().position();
            // The radius is half the diagonal, which holds the picture at any angle: 4 wide and 3
            // high gives 0.5 × 5 = 2.5.
            pictures.push_back({{at.x, at.y}, 0.5f * std::hypot(width, height)});
        }
    }
    return pictures;
}

TEST(BotEntryTest, EveryBotOfAStartedRosterEntersWithItsWholePictureOutOfView) {
    // Entry places are random, so several seeds are tried. No frame runs after StartGame, so these
    // are the places where the bots enter.
    for (const std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        ArenaFixture arena{seed};
        arena.matchData().InitGame(50);
        arena.gameManager().StartGame();
        const engine::Camera& camera = *engine::Camera::main();
        const glm::vec3 view = camera.transform().position();
        const float halfHeight = camera.orthographicSize, halfWidth = halfHeight * camera.aspect();
        const std::vector<Picture> pictures = BotPictures(arena.matchData());
        // One picture for each bot is required first; if the search found none, the loop below
        // would pass without checking anything.
        EXPECT_EQ(static_cast<int>(pictures.size()) + 1, arena.matchData().m_CharacterCount()) << "seed " << seed;
        for (const Picture& p : pictures) {
            // Being clear of the view on one axis is enough. With a half-height of 12 and a radius
            // of 2.5, a bot above the centre has to be at least 14.5 away.
            const bool outside = std::abs(p.centre.x - view.x) >= halfWidth + p.radius ||
                                 std::abs(p.centre.y - view.y) >= halfHeight + p.radius;
            EXPECT_TRUE(outside) << "seed " << seed << ": a bot at (" << p.centre.x << ", " << p.centre.y
                                 << ") reaches " << p.radius << " into a view " << 2 * halfWidth << " x "
                                 << 2 * halfHeight << " round (" << view.x << ", " << view.y << ")";
        }
    }
}

TEST_F(MatchFlowTest, ABossGrowsHalfAgainThePlayersBonusSize) {
    MatchData& match = arena.matchData();
    Character& player = *match.m_PlayerCharacter.Get();
    player.UpBonusSize(40.0f);
    match.SpawnBoss();
    const Character* boss = nullptr;
    for (auto& c : match.m_BotChacters)
        if (c && c->m_CharacterType == CharacterType::BOSS) boss = c.Get();
    ASSERT_NE(boss, nullptr);
    // The boss gets one and a half times the player's bonus, 40 × 1.5 = 60. The bonus is in per
    // cent of the base size, which makes the total 1 + 60 / 100 = 1.6 times the base.
    EXPECT_FLOAT_EQ(boss->m_CurrentBonusSize, 60.0f);
    EXPECT_FLOAT_EQ(boss->GetTotalSize(), boss->m_CurrentBaseSize * 1.6f);
    EXPECT_FLOAT_EQ(boss->transform().localScale().x, boss->GetTotalSize());
}

TEST_F(MatchFlowTest, RankChangesWhileThePlayerIsDeadDoNotCount) {
    MatchData& match = arena.matchData();
    arena.StepSeconds(3.1f);
    CharacterIngameData& entry = *match.GetPlayerInGameData();
    for (auto& e : match.m_CharacterIngameDataList)
        if (!e->m_IsPlayer) e->m_Score = 500;
    // Rank 1 is the best, so the number can only improve downwards. Starting from the last place
    // lets the next call record the poor rank that the bots' 500 points leave.
    entry.m_HighestRank = match.m_CharacterCount();
    match.HandleScoreRank();
    const int worst = entry.m_HighestRank;
    Character& player = *match.m_PlayerCharacter.Get();
    match.m_BotChacters.front()->OnKillEnemy(player);
    ASSERT_TRUE(player.m_IsDead);
    // With the bots at 0 the player would now rank first, but a dead player's record must stay as
    // it was. The same scores count once the player is back.
    for (auto& e : match.m_CharacterIngameDataList)
        if (!e->m_IsPlayer) e->m_Score = 0;
    match.HandleScoreRank();
    EXPECT_EQ(entry.m_HighestRank, worst);
    arena.StepSeconds(2.1f); // reborn
    ASSERT_FALSE(player.m_IsDead);
    match.HandleScoreRank();
    EXPECT_EQ(entry.m_HighestRank, 1);
}

TEST_F(MatchFlowTest, AbandoningKeepsPickedUpGold) {
    gm.CollectGold(arena.matchData().m_PlayerCharacter->transform(), 7);
    // Going home ends the match without reporting a result, unlike FinishGame, and the gold picked
    // up stays in the total.
    gm.BackHome();
    EXPECT_EQ(gm.m_GoldInGame, 7);
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(gm.m_IsStartPlay);
}

} // namespace

namespace {

TEST_F(MatchFlowTest, ADashHeldWhenAMatchEndsDoesNotCarryIntoTheNext) {
    Character& player = *arena.matchData().m_PlayerCharacter.Get();
    player.Dash(true); // held down as the match ends; its release is never seen
    gm.FinishGame(true);
    arena.matchData().InitGame(50);
    gm.StartGame();
    // The check on the pointer gives the test its point: only a reused object could bring the old
    // dash along.
    ASSERT_EQ(arena.matchData().m_PlayerCharacter.Get(), &player); // the same object, back from the pool
    EXPECT_FALSE(player.m_CharacterMovement->m_IsDashing);
}

TEST_F(MatchFlowTest, BossesNeverTakeTheNameOfARosterEntry) {
    MatchData& match = arena.matchData();
    // The name is copied while the roster is intact, then listed again as a trap: a boss drawn
    // without regard to living fish could pick it.
    const std::string living = match.m_BotChacters.front()->m_FishName;
    // A table of three names, one of them taken: two bosses must get the other two.
    game::Singleton<RandomCharacterInfor>::Instance().m_Datas = {{living, "None"}, {"Fresh1", "None"}, {"Fresh2", "None"}};
    match.SpawnBoss();
    match.SpawnBoss();
    std::set<std::string> bosses;
    for (auto& c : match.m_BotChacters)
        if (c && c->m_CharacterType == CharacterType::BOSS) bosses.insert(c->m_FishName);
    // A set drops repeats, so two bosses sharing a name would leave one entry and fail the
    // comparison.
    EXPECT_EQ(bosses, (std::set<std::string>{"Fresh1", "Fresh2"}));
}

} // namespace
