/*
 * Shows how a match ended and turns the result into gold. Setup takes the match figures, works out
 * the total and fills the panel; Open then swings m_CurrentResult back and forth over the
 * multiplier sectors, and UpdateSpinArrow derives the needle's angle, the multiplier text and
 * m_CoinGainBonus from that one value. The plain claim pays the total, the video claim freezes the
 * needle and pays the bonus after a short wait, and home leaves without a claim. Build has to come
 * first, since it sets the widget pointers the other methods use unchecked.
 */
#include "game/screens/UICEndGame.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RequiredNames.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiNode.h"
#include "game/ads/AdsManager.h"
#include "game/gamedata/GameData.h"
#include "game/gamedata/SkinManager.h"
#include "game/match/GameManager.h"
#include "game/match/MatchData.h"
#include "game/profile/PlayerData.h"
#include "game/screens/UIRank.h"
#include "game/screens/UI_Game.h"
#include "game/screens/UiStyle.h"
#include "game/sound/GameSound.h"
#include "game/sound/SoundNames.h"
#include "game/util/Singleton.h"

namespace game {

namespace {
using engine::CreateNode;
using engine::CreateStretched;
using engine::Image;
using engine::RectTransform;
using engine::TextAlign;

constexpr int kKillRows = 5;
const engine::SpriteName kGoldIcon{"Icon_Gold"}; // the reward icons of the advertisement's claim
constexpr float kArcRadius = 230.0f;
constexpr float kNeedleSize = 400.0f;
constexpr float kKillRowHeight = 58.0f;

// Both banners are built at the same place, raised 40 over the panel's top edge, and Setup shows
// one of them at a time.
engine::GameObject& AddBanner(RectTransform& panel, const char* name, const char* words, const glm::vec4& color) {
    RectTransform& banner = CreateNode(panel, name, {0.5f, 0.0f}, {0, -40}, {720, 150});
    ui::AddRound(banner, color, 60).raycastTarget = false;
    ui::AddLabel(CreateStretched(banner, "Text", {0, 0, 0, 10}), words, 96);
    return banner.gameObject();
}
} // namespace

// Creates the screen's nodes under `root` and keeps plain pointers to those that change later. The
// texts set here for scores and gold are placeholders until Setup and UpdateSpinArrow write them.
void UICEndGame::Build(engine::GameObject& root) {
    RectTransform& screen = root.AddComponent<RectTransform>();
    screen.SetStretched();
    auto& end = root.AddComponent<UICEndGame>();
    RectTransform& panel = ui::AddPopup(screen, {0, 40}, {1560, 900});
    end.m_WinBanner = &AddBanner(panel, "WinBanner", "VICTORY!", ui::kPositive);
    end.m_LoseBanner = &AddBanner(panel, "LoseBanner", "GOOD TRY!", ui::kNegative);

    // Left: the fish and how the match went.
    RectTransform& result = CreateNode(panel, "Result", {0, 0}, {60, 140}, {420, 480});
    end.m_ImageFish = &ui::AddIcon(CreateNode(result, "Fish", {0.5f, 0}, {0, 10}, {380, 190}), "Fish_1_lv_1");
    auto line = [&](const char* name, float y) {
        return &ui::AddLabel(CreateNode(result, name, {0, 0}, {0, y}, {420, 64}), "", 42, TextAlign::Left);
    };
    end.m_TextHightestScore = line("HighestRank", 250);
    end.m_TextKill = line("Kill", 320);
    end.m_TextKillBoss = line("KillBoss", 390);

    // Right: who killed most (after a win).
    RectTransform& kills = CreateNode(panel, "KillRank", {1, 0}, {-60, 150}, {420, 440});
    end.m_UIKillRankGroup = &kills.gameObject();
    ui::AddRound(kills, glm::vec4(ui::kOutline.r, ui::kOutline.g, ui::kOutline.b, 0.5f), 36).raycastTarget = false;
    end.m_TextKillRank = &ui::AddLabel(CreateNode(kills, "Title", {0.5f, 0}, {0, 18}, {380, 70}), "", 44);
    RectTransform& rows = CreateStretched(kills, "Rows", {0, 100, 0, 0});
    // The list places the rows, so each row below gets a size but no position.
    rows.gameObject().AddComponent<engine::VerticalList>().alignment = {0.5f, 0.0f};
    for (int i = 0; i < kKillRows; ++i) {
        RectTransform& row = engine::CreateNode(rows, fmt::format("Row{}", i));
        row.sizeDelta = {380, kKillRowHeight};
        auto& rank = row.gameObject().AddComponent<UIKillRank>();
        // The place number is written once and never updated: ShowKillRank puts the best entry in
        // row 0, the next in row 1 and so on.
        ui::AddLabel(CreateNode(row, "Place", {0, 0.5f}, {0, 0}, {40, kKillRowHeight}), std::to_string(i + 1), 36,
                     TextAlign::Left, ui::kSoftText);
        // The insets keep the name clear of its neighbours: 44 on the left for the place, 110 on
        // the right for the kills (56) and the skull, which reaches 108 in from the edge.
        rank.m_FishName = &ui::AddLabel(CreateStretched(row, "Name", {44, 0, 110, 0}), "", 36, TextAlign::Left);
        rank.m_FishName->font = engine::Font::Body;
        ui::AddIcon(CreateNode(row, "Skull", {1, 0.5f}, {-64, 0}, {44, 44}), "Skull_1_1");
        rank.m_Score =
            &ui::AddLabel(CreateNode(row, "Kills", {1, 0.5f}, {0, 0}, {56, kKillRowHeight}), "", 38, TextAlign::Right);
        end.m_UIKillRank.push_back(&rank);
    }

    // Centre: the gold and the swinging arrow over the multipliers.
    RectTransform& gold = CreateNode(panel, "Gold", {0.5f, 0}, {0, 140}, {440, 110});
    ui::AddRound(gold, glm::vec4(ui::kOutline.r, ui::kOutline.g, ui::kOutline.b, 0.55f), 50).raycastTarget = false;
    end.m_GoldBar = &CreateNode(gold, "Icon", {0, 0.5f}, {20, 0}, {90, 90});
    ui::AddIcon(*end.m_GoldBar, "Icon_Gold");
    end.m_TextCoinGain =
        &ui::AddLabel(CreateStretched(gold, "Text", {120, 0, 20, 0}), "0", 80, TextAlign::Center, ui::kPrimary);
    RectTransform& arc = CreateNode(panel, "Spin", {0.5f, 0}, {0, 280}, {2 * kArcRadius + 120, kArcRadius + 80});
    // The point the needle turns about, in the arc's own coordinates: a radius of 230 gives an arc
    // 580 wide and a hub at (290, 280).
    const glm::vec2 hub(arc.sizeDelta.x / 2, kArcRadius + 50);
    // Needed before the loop, because the chip positions depend on the sector's width in degrees.
    end.m_Angle = end.SectorAngle();
    for (int i = 0; i < kSpinSectors; ++i) {
        // Sector 0 lies where the arrow points at the start of its swing (turned clockwise, to the right).
        const float a = glm::radians((static_cast<float>(i) + 0.5f) * end.m_Angle - end.m_MaxAngleSpin);
        // Angle 0 points straight up and y grows downwards, so a = 0 puts the chip 230 above the
        // hub and a = -90 degrees puts it 230 to the right. The angle is the one UpdateSpinArrow
        // gives the needle at i + 0.5, the middle of sector i; change both formulas together.
        const glm::vec2 at = hub + kArcRadius * glm::vec2(-std::sin(a), -std::cos(a));
        RectTransform& chip = CreateNode(arc, fmt::format("X{}", i), {0, 0}, {0, 0}, {84, 64});
        // Centres the chip on the computed point instead of hanging it from a corner.
        chip.pivot = {0.5f, 0.5f};
        chip.anchoredPosition = at;
        const float m = end.m_SpinResult[static_cast<std::size_t>(i)];
        // The colour follows the multiplier: 5 and up takes the primary colour, 4 up to 5 the
        // positive one, and anything lower the secondary one.
        const glm::vec4 color = m >= 5 ? ui::kPrimary : (m >= 4 ? ui::kPositive : ui::kSecondary);
        ui::AddRound(chip, color, 26).raycastTarget = false;
        ui::AddLabel(CreateStretched(chip, "Text"), fmt::format("x{}", m), 40);
    }
    // The needle's picture runs from its centre up, so it turns about the hub.
    RectTransform& needle = CreateNode(arc, "Arrow", {0, 0}, {0, 0}, {kNeedleSize, kNeedleSize});
    needle.pivot = {0.5f, 0.5f};
    needle.anchoredPosition = hub;
    ui::AddIcon(needle, "Spin_Needle");
    end.m_SpinArrow = &needle;

    // Bottom: home, the advertisement's claim, and the plain claim (the primary action).
    end.m_ButtonHome = &ui::AddIconButton(CreateNode(panel, "ButtonHome", {0, 1}, {70, -60}, {150, 150}),
                                          ui::kSecondary, "Icon_Home", {30, 24, 30, 36});
    RectTransform& watch = CreateNode(panel, "ButtonWatchClaim", {0.5f, 1}, {-250, -60}, {460, 150});
    end.m_ButtonWatchClaim = &ui::AddButton(watch, ui::kSecondary);
    ui::AddIcon(CreateNode(watch, "Video", {0, 0.5f}, {24, -8}, {84, 84}), "Icon_Video");
    end.m_TextBonus = &ui::AddLabel(CreateStretched(watch, "Bonus", {110, 14, 20, 80}), "CLAIM X2", 46);
    RectTransform& bonusGold = CreateStretched(watch, "Gold", {110, 72, 20, 22});
    ui::AddIcon(CreateNode(bonusGold, "Icon", {0, 0.5f}, {40, 0}, {50, 50}), "Icon_Gold");
    end.m_TextCoinGainBonus =
        &ui::AddLabel(CreateStretched(bonusGold, "Text", {96, 0, 0, 0}), "0", 44, TextAlign::Left, ui::kPrimary);
    end.m_ButtonClaim =
        &ui::AddButton(CreateNode(panel, "ButtonClaim", {0.5f, 1}, {270, -60}, {520, 150}), ui::kPrimary, "CLAIM", 72);
}

// Connects the buttons that Build made. The handlers capture this, and the buttons sit under the
// screen's own root, so both belong to the same node tree.
void UICEndGame::Init() {
    UICanvas::Init();
    m_ButtonClaim->onClick = [this] { OnClickButtonClaim(); };
    m_ButtonWatchClaim->onClick = [this] { OnClickButtonClaimBonus(); };
    m_ButtonHome->onClick = [this] { OnClickButtonHome(); };
}

// A lost match earns a third of the win gold, rounded down by the integer division: 100 gives 33.
int UICEndGame::ResultBonus(int winGold, bool isWin) { return isWin ? winGold : winGold / 3; }

// Maps the swing value to a sector index: 2.7 gives 2. The clamp matters at the end of the swing,
// where the value equals kSpinSectors and would index one past the last multiplier.
int UICEndGame::SpinSector(float currentResult) {
    return std::clamp(static_cast<int>(std::floor(currentResult)), 0, kSpinSectors - 1);
}

void UICEndGame::Setup(bool isWin, int highestRank, int kill, int killBoss, int coinGain) {
    IsWin = isWin;
    m_CoinGain = coinGain;
    m_HighestRank = highestRank;
    m_Kill = kill;
    m_KillBoss = killBoss;
    m_ResultCoinGain = ResultBonus(GameData::Instance().GetBonusWinGold(), isWin);
    // With 40 coins gained and a win gold of 100, a win totals 140 and a loss 40 + 33 = 73.
    m_TotalCoinGain = coinGain + m_ResultCoinGain;
    m_WinBanner->SetActive(isWin);
    m_LoseBanner->SetActive(!isWin);
    m_TextHightestScore->text = fmt::format("HIGHEST RANK: {}", highestRank);
    m_TextKill->text = fmt::format("KILL: {}", kill);
    m_TextKillBoss->text = fmt::format("KILL BOSS: {}", killBoss);
    m_Angle = SectorAngle();
    GameSound::Play(isWin ? Sounds::kJingleWin : Sounds::kJingleLose);
    if (PlayerData::Exists()) {
        PlayerData& profile = PlayerData::Instance();
        // When the profile has no data for the selected fish, 1 is used for the sprite lookup;
        // when no sprite is found, the picture stays as it was.
        const FishPlayerData* fish = profile.GetSelectedFishData();
        if (auto sprite = SkinManager::Instance().GetFishSprite(profile.m_StartFish, fish ? fish->st : 1))
            m_ImageFish->sprite = *sprite;
    }
    m_TextCoinGain->text = std::to_string(m_TotalCoinGain);
    // OnWatchSuccess hides both claim buttons, so they have to be shown again when the screen is
    // used for another match.
    m_ButtonWatchClaim->gameObject().SetActive(true);
    m_ButtonClaim->gameObject().SetActive(true);
    // The kill table appears only after a win and only if the match left a roster; otherwise its
    // group is hidden.
    const bool table = isWin && !Singleton<MatchData>::Instance().m_CharacterIngameDataList.empty();
    m_UIKillRankGroup->SetActive(table);
    if (table) {
        ShowKillRank();
    } else {
        m_TextKillRank->text.clear();
    }
    // Comes last because the bonus is computed from m_TotalCoinGain and m_Angle, both set above;
    // without it the bonus would show old figures until the needle next moves.
    UpdateSpinArrow();
}

// Orders by fewest kills first. The comparison has to stay strict, as std::sort requires; with <=
// equal entries would break the sort.
bool UICEndGame::SortBuyKill(const CharacterIngameData& c1, const CharacterIngameData& c2) {
    return c1.m_Kill < c2.m_Kill;
}

void UICEndGame::ShowKillRank() {
    auto& roster = Singleton<MatchData>::Instance().m_CharacterIngameDataList;
    // Sorts the match's shared roster in place, so other readers see the new order too. Entries
    // with equal kills end up in no fixed order.
    std::sort(roster.begin(), roster.end(), [](const auto& a, const auto& b) { return SortBuyKill(*a, *b); });
    const int size = static_cast<int>(roster.size());
    // Rows are filled from the end of the ascending roster: with 8 entries row 0 shows index 7 and
    // row 4 index 3, while with 3 entries rows 3 and 4 get -1 and -2 and are hidden.
    for (int i = 0; i < static_cast<int>(m_UIKillRank.size()); ++i) {
        // A roster smaller than the table leaves the last rows empty instead of reading past its start.
        const int at = size - 1 - i;
        UIKillRank& row = *m_UIKillRank[static_cast<std::size_t>(i)];
        row.gameObject().SetActive(at >= 0);
        if (at < 0) continue;
        const CharacterIngameData& entry = *roster[static_cast<std::size_t>(at)];
        row.UpdateInfo(entry.m_CharacterName, entry.m_Kill);
        // Set for each filled row, not just the player's, because a reused row may still carry the
        // highlight from an earlier match.
        const glm::vec4 color = entry.m_IsPlayer ? ui::kPrimary : ui::kText;
        row.m_FishName->color = color;
        row.m_Score->color = color;
    }
    for (int p = 1; p <= size; ++p) {
        if (roster[static_cast<std::size_t>(p - 1)]->m_IsPlayer) {
            // p counts from the fewest kills, so the rank is taken from the other end: with 8
            // entries and the player at p = 6 it is 8 - 6 + 1 = 3.
            m_TextKillRank->text = fmt::format("Kill Rank: {}", size - p + 1);
            break;
        }
    }
}

void UICEndGame::Open() {
    UICanvas::Open();
    if (!engine::TweenManager::HasCurrent()) return;
    auto& tweens = engine::TweenManager::Current();
    // Ends a swing left from an earlier opening, so that two tweens never drive the same needle.
    tweens.Kill(m_SpinTween);
    m_CurrentResult = 0.0f;
    // The tween holds a Ref rather than this, so its callbacks can tell when the screen has been
    // destroyed.
    engine::Ref<UICEndGame> self(this);
    // Runs from 0 to kSpinSectors in kSwingSeconds and back again without end; it stops when it is
    // killed or when the screen is gone or no longer active.
    m_SpinTween =
        tweens.Play(engine::Motion::Float([self] { return self ? self->m_CurrentResult : 0.0f; },
                                          [self](float v) {
                                              if (UICEndGame* s = self.Get()) {
                                                  // The arrow ticks as it passes into another multiplier.
                                                  if (SpinSector(v) != SpinSector(s->m_CurrentResult))
                                                      GameSound::Play(Sounds::kArrowTick);
                                                  // Stored after the tick test, which compares the new
                                                  // value with the previous one held here.
                                                  s->m_CurrentResult = v;
                                                  s->UpdateSpinArrow();
                                              }
                                          },
                                          static_cast<float>(kSpinSectors)),
                    kSwingSeconds,
                    {.ease = engine::Ease::InOutSine, .loops = -1, .loopType = engine::LoopType::Yoyo, .alive = [self] {
                         return self && self->IsActive();
                     }});
}

void UICEndGame::Close() {
    if (engine::TweenManager::HasCurrent()) engine::TweenManager::Current().Kill(m_SpinTween);
    UICanvas::Close();
}

// Everything shown about the spin comes from m_CurrentResult, so needle, text and payout agree.
// m_CoinGainBonus is the whole payout, not an extra on top of the total, and its fraction is cut
// off: a multiplier of 2.5 on 73 gives 182.
void UICEndGame::UpdateSpinArrow() {
    m_SpinArrow->rotation = m_CurrentResult * m_Angle - m_MaxAngleSpin;
    const float multiplier = m_SpinResult[static_cast<std::size_t>(SpinSector(m_CurrentResult))];
    m_CoinGainBonus = static_cast<int>(multiplier * static_cast<float>(m_TotalCoinGain));
    m_TextBonus->text = fmt::format("CLAIM X{}", multiplier);
    m_TextCoinGainBonus->text = fmt::format("{}", m_CoinGainBonus);
}

void UICEndGame::BackToMenu() {
    manager->CloseUI(m_ID);
    manager->OpenUI(UIID::UICMainMenu);
}

void UICEndGame::OnClickButtonClaim() {
    // The gold picked up in the match is in the profile already; the claim adds the whole shown total.
    if (PlayerData::Exists()) PlayerData::Instance().AddResource(m_TotalCoinGain, ItemType::GOLD);
    Claimed();
    BackToMenu();
    // Asked for last, when the gold has been added and the menu opened, so neither waits for an
    // advertisement.
    ShowInterstitialIfReady();
}

void UICEndGame::OnClickButtonClaimBonus() {
    // Nothing is paid or hidden yet; that happens in OnWatchSuccess. The needle is not stopped
    // here either, so the multiplier that counts is the one it shows when the callback runs.
    ShowRewardVideoWhileOpen(IsWin ? "Win_Spin" : "Lose_Spin", [this] { OnWatchSuccess(); });
}

void UICEndGame::ShowInterstitialIfReady() {
    if (!SDK::AdsManager::Exists()) return; // a run without the service layer
    SDK::AdsManager& ads = SDK::AdsManager::Instance();
    if (ads.IsReadyToShowInterstitial()) ads.ShowInterstitial(nullptr, nullptr, true);
}

void UICEndGame::OnWatchSuccess() {
    // Stopping the swing fixes m_CoinGainBonus, which UpdateSpinArrow would otherwise keep
    // rewriting during the wait before the payment.
    if (engine::TweenManager::HasCurrent()) engine::TweenManager::Current().Kill(m_SpinTween);
    // Both claims disappear before the wait, so the plain total cannot be claimed as well as the
    // bonus.
    m_ButtonWatchClaim->gameObject().SetActive(false);
    m_ButtonClaim->gameObject().SetActive(false);
    Claimed();
    Singleton<GameManager>::Instance().BlowUpItem(kBurstIcons,
                                                  glm::vec3(m_ButtonWatchClaim->rectTransform().PivotOnScreen(), 0),
                                                  glm::vec3(m_GoldBar->PivotOnScreen(), 0), kGoldIcon);
    StartRoutine(PayBonusAndLeave());
}

engine::Routine UICEndGame::PayBonusAndLeave() {
    // Gives the icon burst time to play before the gold is added and the screen closes.
    co_await engine::WaitSeconds{kBurstWaitSeconds};
    if (PlayerData::Exists()) PlayerData::Instance().AddResource(m_CoinGainBonus, ItemType::GOLD);
    BackToMenu();
}

void UICEndGame::Claimed() {
    GameSound::Play(Sounds::kClaim);
    GameSound::Vibrate(kClaimBuzzMs);
}

// Leaves without calling AddResource, so neither the total nor the bonus is paid on this way out.
void UICEndGame::OnClickButtonHome() {
    BackToMenu();
    ShowInterstitialIfReady();
}

} // namespace game
