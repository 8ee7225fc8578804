/*
 * Builds the in-match HUD in code and keeps it in step with the running match. Build creates the
 * nodes and stores pointers to them in the component, and Open then ties those to the current
 * player, weapon and match, so the player should exist before Open runs. Update pulls mana and
 * growth from the player on each frame, while the clock, ranks, hearts, kills, combo and gold
 * change when their own methods are called. Callbacks stored outside the screen reach the HUD and
 * its joystick through weak handles, because they may outlive both.
 */
#include "game/screens/UICIngame.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RequiredNames.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/OffscreenIndicator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiNode.h"
#include "game/characters/ButtonDash.h"
#include "game/characters/Character.h"
#include "game/characters/InputContronller.h"
#include "game/gamedata/GameData.h"
#include "game/match/MatchData.h"
#include "game/profile/PlayerData.h"
#include "game/screens/UIRank.h"
#include "game/screens/UI_Game.h"
#include "game/screens/UiStyle.h"
#include "game/skills/ButtonSkill.h"
#include "game/sound/SoundNames.h"
#include "game/util/EventBus.h"
#include "game/util/SimplePool.h"
#include "game/util/Singleton.h"
#include "game/weapons/Weapon.h"

namespace game {

namespace {
using engine::CreateNode;
using engine::CreateStretched;
using engine::Image;
using engine::RectTransform;
using engine::TextAlign;

const engine::SpriteName kPauseSprite{"Button_Pause"};
const engine::SpriteName kHeartSprite{"Heart"};
const engine::SpriteName kKillSprite{"Skull_1_1"};
const engine::SpriteName kGoldSprite{"Icon_Gold"};
const engine::SpriteName kBountyItemSprite{"Star"};
const engine::SpriteName kManaSprite{"Button_Dash"};
const engine::SpriteName kGrowthSprite{"Sushi_1"};
const engine::SpriteName kDashSprite{"Button_Dash"};
// From two kills in a row up.
const engine::SpriteName kComboSprites[] = {engine::SpriteName{"Combo_1"}, engine::SpriteName{"Combo_2"},
                                            engine::SpriteName{"Combo_3"}, engine::SpriteName{"Combo_4"},
                                            engine::SpriteName{"Combo_5"}};

constexpr float kCoinFlySeconds = 1.0f;
const engine::SpriteName kSkillButton{"Button_Skill"}, kSkillReady{"Skill_Ready_Ring"}, kSkillFill{"UI_Circle"};
constexpr int kHeartIcons = 3; // the third only for a rebirth skill's extra life
constexpr int kPlainHeartPlaces = 2;
constexpr int kRankRows = MatchData::kTopCount;
constexpr float kRowHeight = 54.0f;

// The banner pops up, settles, holds and shrinks away again.
engine::AnimationClip ComboPop() {
    // Each key is a time in seconds and a scale. The two keys at scale 1 hold the banner still
    // from 0.26 s to 1.3 s, and the last key is zero again, so a clip that plays out leaves the
    // banner invisible without any further step.
    engine::AnimationClip clip;
    clip.scale = {{0.0f, {0, 0}}, {0.14f, {1.25f, 1.25f}}, {0.26f, {1, 1}}, {1.3f, {1, 1}}, {1.5f, {0, 0}}};
    return clip;
}

// The player has started playing: a touch anywhere, or a key that steers, dashes or fires.
bool AnyControlTouched() {
    using engine::Input;
    using engine::Key;
    // Only a press that begins in this frame counts, so a finger already resting on the screen
    // does not answer true by itself.
    for (const engine::Pointer& p : Input::GetPointers())
        if (p.pressedThisFrame) return true;
    for (const Key key : {Key::Left, Key::Right, Key::Up, Key::Down, Key::Space, Key::A})
        if (Input::GetKeyDown(key)) return true;
    return false;
}

// A bar with an icon on its left and its number on it.
struct Bar {
    // The pointers refer to nodes and components in the screen's tree; the struct only carries
    // them back to Build.
    RectTransform* bar;
    Image* fill;
    engine::Text* text;
};
// The bar hangs from the bottom centre of the parent, so a negative y lifts it off the edge. The
// text starts empty and is filled by Update once there is a player. The bar's own rectangle is
// returned as well, because Build lists it among the areas that the markers must keep clear of.
Bar BuildBar(RectTransform& parent, const std::string& name, float y, const glm::vec4& color,
             const std::string& icon) {
    RectTransform& bar = CreateNode(parent, name, {0.5f, 1.0f}, {30.0f, y}, {560.0f, 46.0f});
    Image& fill = ui::AddBar(bar, color);
    ui::AddIcon(CreateNode(bar, "Icon", {0.0f, 0.5f}, {-70.0f, 0.0f}, {64.0f, 64.0f}), icon);
    engine::Text& text = ui::AddLabel(CreateStretched(bar, "Text"), "", 36.0f);
    return {&bar, &fill, &text};
}
} // namespace

const engine::TemplateName UICIngame::kCoinTemplate{"UI/CoinFly"};
// The keys must be whole numbers written as text: ShowControlsHint turns them into text ids with
// std::stoi, which throws on anything that does not start with a number.
const engine::TextKey UICIngame::kHintSteer{"300"}, UICIngame::kHintDash{"301"}, UICIngame::kHintSkill{"302"};

// Creation order matters here, as later siblings lie over earlier ones: the markers and the
// joystick area come first and the controls hint last. The pointers stored in the component are
// used by the other methods mostly without a null check, so a node dropped here needs its uses
// dropped too.
void UICIngame::Build(engine::GameObject& root) {
    RectTransform& screen = root.AddComponent<RectTransform>();
    screen.SetStretched();
    auto& hud = root.AddComponent<UICIngame>();

    // Under everything: the markers of fish beyond the view, then the joystick's area.
    auto& markers = CreateStretched(screen, "Markers").gameObject().AddComponent<engine::OffscreenMarkers>();
    RectTransform& input = CreateStretched(screen, "InputControll");
    hud.m_InputControll = &input.gameObject();
    RectTransform& stickArea = CreateNode(input, "Joystick");
    // The stick area is given by anchors alone: the left half of the screen, from 35 % of the
    // height down to the bottom. The zero sizeDelta adds nothing to that, so the area follows any
    // screen size.
    stickArea.anchorMin = {0.0f, 0.35f};
    stickArea.anchorMax = {0.5f, 1.0f};
    stickArea.sizeDelta = {0.0f, 0.0f};
    stickArea.gameObject().AddComponent<Image>("", glm::vec4(0.0f)); // invisible, but it takes the thumb
    hud.m_Joystick = &stickArea.gameObject().AddComponent<engine::Joystick>();

    // Top left: pause, the lives, the kills and the gold.
    const float m = ui::kSafeMargin;
    RectTransform& pause = CreateNode(screen, "ButtonPause", {0, 0}, {m, 34}, {112, 112});
    hud.m_PauseButton = &ui::AddSpriteButton(pause, kPauseSprite);
    hud.m_PauseButton->clickSound = Sounds::kButtonTap;
    RectTransform& hearts = CreateNode(screen, "Hearts", {0, 0}, {m + 136, 44}, {204, 84});
    for (int i = 0; i < kHeartIcons; ++i) {
        RectTransform& slot = CreateNode(hearts, fmt::format("Slot{}", i), {0, 0}, {i * 70.0f, 10}, {64, 64});
        ui::AddIcon(slot, kHeartSprite).color = glm::vec4(0.1f, 0.15f, 0.3f, 0.55f); // a lost life leaves its place
        // The lit heart is a child stretched over the dim slot. UpdateHeart switches the child for
        // a life and reaches the slot as its parent, so this nesting has to stay.
        hud.m_Heart.push_back(&CreateStretched(slot, "Heart").gameObject());
        ui::AddIcon(*hud.m_Heart.back()->GetComponent<RectTransform>(), kHeartSprite);
    }
    RectTransform& kills = CreateNode(screen, "Kills", {0, 0}, {m + 350, 50}, {220, 72});
    ui::AddIcon(CreateNode(kills, "Icon", {0, 0.5f}, {0, 0}, {68, 68}), kKillSprite);
    hud.m_KillNumberTxt = &ui::AddLabel(CreateStretched(kills, "Text", {80, 0, 0, 0}), "0", 58, TextAlign::Left);
    RectTransform& gold = CreateNode(screen, "Gold", {0, 0}, {m, 166}, {300, 72});
    // The icon's node is kept because it is also where the flying coins of EffecCollectGold land.
    hud.m_TargetGold = &CreateNode(gold, "Icon", {0, 0.5f}, {0, 0}, {68, 68});
    ui::AddIcon(*hud.m_TargetGold, kGoldSprite);
    hud.m_GoldText =
        &ui::AddLabel(CreateStretched(gold, "Text", {82, 0, 0, 0}), "0", 58, TextAlign::Left, ui::kPrimary);

    // Top centre: the clock, the bounty strip and the combo banner.
    RectTransform& clock = CreateNode(screen, "Time", {0.5f, 0}, {0, 30}, {250, 104});
    // The panel is decoration, so it does not catch touches.
    ui::AddRound(clock, glm::vec4(ui::kPanel.r, ui::kPanel.g, ui::kPanel.b, 0.8f), 44).raycastTarget = false;
    hud.m_TimeText = &ui::AddLabel(CreateStretched(clock, "Text"), "1:30", 76);
    RectTransform& bounty = CreateNode(screen, "Bounty", {0.5f, 0}, {0, 148}, {430, 66});
    hud.m_BountyGroup = &bounty.gameObject();
    ui::AddRound(bounty, glm::vec4(ui::kPanel.r, ui::kPanel.g, ui::kPanel.b, 0.8f), 30).raycastTarget = false;
    hud.m_ImageRequireItem = &ui::AddIcon(CreateNode(bounty, "Item", {0, 0.5f}, {12, 0}, {54, 54}), kBountyItemSprite);
    RectTransform& track = CreateNode(bounty, "Progress", {0, 0.5f}, {80, 0}, {210, 24});
    auto& slider = track.gameObject().AddComponent<engine::Slider>();
    // The slider only displays progress; the player must not be able to drag it.
    slider.interactable = false;
    slider.fillRect = &ui::AddBar(track, ui::kPositive).rectTransform();
    hud.m_UIBountyProgress = &slider;
    hud.m_TextCollectProgress =
        &ui::AddLabel(CreateStretched(bounty, "Text", {300, 0, 14, 0}), "0/0", 34, TextAlign::Right);
    for (const auto& banner : kComboSprites) hud.m_ComboImages.push_back(banner);
    RectTransform& combo = CreateNode(screen, "Combo", {0.5f, 0}, {0, 250}, {512, 160});
    // With a centred pivot the pop grows from the banner's middle instead of its top edge. The
    // position moves to match: the top at 250 plus half the height of 160 gives 330.
    combo.pivot = {0.5f, 0.5f};
    combo.anchoredPosition = {0, 330};
    hud.m_ImagesTextCombo = &ui::AddIcon(combo, hud.m_ComboImages.front());
    hud.m_TextCombo = &ui::AddLabel(CreateStretched(combo, "Text", {60, 44, 60, 24}), "", 56);
    hud.m_AnimationTextCombo = &combo.gameObject().AddComponent<engine::ClipPlayer>();

    // Top right: the five best.
    RectTransform& ranks = CreateNode(screen, "Ranks", {1, 0}, {-m, 30}, {450, kRowHeight * kRankRows + 28});
    ui::AddPanel(ranks, 36).color.a = 0.85f;
    for (int i = 0; i < kRankRows; ++i) {
        RectTransform& row = CreateNode(ranks, fmt::format("Rank{}", i));
        row.anchorMin = {0, 0};
        row.anchorMax = {1, 0};
        row.pivot = {0.5f, 0};
        // Rows are stacked downwards from the top margin: row 0 starts at 14, row 1 at 68 and row
        // 2 at 122. The width follows the panel through the anchors, less 22 on each side.
        row.anchoredPosition = {0, 14 + kRowHeight * static_cast<float>(i)};
        row.sizeDelta = {-44, kRowHeight};
        auto& rank = row.gameObject().AddComponent<UIRank>();
        ui::AddLabel(CreateNode(row, "Place", {0, 0.5f}, {0, 0}, {44, kRowHeight}), std::to_string(i + 1), 34,
                     TextAlign::Left, ui::kSoftText);
        rank.m_FishName = &ui::AddLabel(CreateStretched(row, "Name", {48, 0, 110, 0}), "", 34, TextAlign::Left);
        rank.m_FishName->font = engine::Font::Body;
        rank.m_Score =
            &ui::AddLabel(CreateNode(row, "Score", {1, 0.5f}, {0, 0}, {110, kRowHeight}), "", 34, TextAlign::Right);
        // Rows are added from the top down, so a position in this vector is the index that
        // UpdateRank receives.
        hud.m_UIRanks.push_back(&rank);
    }

    // Bottom centre: mana and growth.
    const Bar mana = BuildBar(screen, "Mana", -118, ui::kSecondary, kManaSprite);
    hud.BooterFill = mana.fill;
    hud.m_ManaText = mana.text;
    const Bar growth = BuildBar(screen, "Growth", -48, ui::kPositive, kGrowthSprite);
    hud.m_SushiSizeProgress = growth.fill;
    hud.m_TextSushiProgress = growth.text;

    // Bottom right, under the right thumb: the dash button in the corner, the skill button beside it.
    RectTransform& dash = CreateNode(screen, "ButtonDash", {1, 1}, {-140, -120}, {220, 220});
    hud.m_DashButton = &ui::AddSpriteButton(dash, kDashSprite);
    // The button has no fish to act for yet; Open hands it the player.
    hud.m_ButtonDash = &dash.gameObject().AddComponent<ButtonDash>();
    // The skill button: dimmed under a dark fill that sweeps away as the cool-down runs out, with the
    // seconds left on it; a glowing ring when it is ready.
    RectTransform& skill = CreateNode(screen, "ButtonSkill", {1, 1}, {-410, -140}, {170, 170});
    // Negative insets push the ring 34 beyond each edge of the button, so it is 238 wide around a
    // button of 170.
    Image& ring = ui::AddIcon(CreateStretched(skill, "Ready", {-34, -34, -34, -34}), kSkillReady);
    hud.m_SkillButton = &ui::AddSpriteButton(skill, kSkillButton);
    Image& fill = ui::AddIcon(CreateStretched(skill, "CoolDown", {6, 6, 6, 6}), kSkillFill);
    fill.color = glm::vec4(0.02f, 0.06f, 0.16f, 0.72f);
    fill.fillMethod = Image::Fill::Radial;
    engine::Text& seconds = ui::AddLabel(CreateStretched(skill, "Seconds"), "", 70);
    auto& buttonSkill = skill.gameObject().AddComponent<ButtonSkill>();
    // ButtonSkill works on the parts made here, so all four are handed over before Open calls its
    // OnStartGame.
    buttonSkill.m_Button = hud.m_SkillButton;
    buttonSkill.m_SliderTimer = &fill;
    buttonSkill.m_TextCoolDown = &seconds;
    buttonSkill.m_Ready = &ring.gameObject();
    hud.m_ButtonSkill = &buttonSkill;

    hud.m_CoinTemplate = engine::Resources::Load(kCoinTemplate);

    // Over everything, the first match's hint of the controls; touches go through it.
    RectTransform& hint = CreateStretched(screen, "ControlsHint");
    hud.m_ControlsHint = &hint.gameObject();
    // The label is stored with the address of its key, not a copy, and ShowControlsHint reads it
    // later. Pass only keys that live as long as the HUD, as the static ones below do.
    const auto hintLabel = [&](const engine::TextKey& key, glm::vec2 anchor, glm::vec2 position, float width) {
        RectTransform& pill = CreateNode(hint, "Hint" + key.str(), anchor, position, {width, 84});
        ui::AddRound(pill, glm::vec4(ui::kPanel.r, ui::kPanel.g, ui::kPanel.b, 0.85f), 40).raycastTarget = false;
        hud.m_HintTexts.emplace_back(&ui::AddLabel(CreateStretched(pill, "Text", {20, 0, 20, 0}), "", 44), &key);
        return &pill.gameObject();
    };
    hintLabel(kHintSteer, {0, 1}, {m, -400}, 480);                      // above the stick at rest
    hintLabel(kHintDash, {1, 1}, {-80, -360}, 340);                     // above the dash button
    hud.m_HintSkill = hintLabel(kHintSkill, {1, 1}, {-630, -182}, 460); // left of the skill button

    // A marker half hidden behind any of these would be missed.
    markers.keepClear = {&pause,     &hearts, &kills, &gold, &clock, &bounty, &ranks, &dash, &skill,
                         mana.bar, growth.bar};
}

// Gives the HUD only while it is open, and null when there is no UI_Game or the screen is closed,
// so callers have to check the result.
UICIngame* UICIngame::Find() {
    if (!Singleton<UI_Game>::Exists()) return nullptr;
    UI_Game& ui = Singleton<UI_Game>::Instance();
    return ui.IsOpened(UIID::UICIngame) ? ui.GetUI<UICIngame>(UIID::UICIngame) : nullptr;
}

// Looked up in the match data on each call instead of being kept, so a change of player is picked
// up. The result is null while the match has no player character.
Character* UICIngame::m_Chateacter() const { return Singleton<MatchData>::Instance().m_PlayerCharacter.Get(); }

void UICIngame::Init() {
    UICanvas::Init();
    // A plain this is enough for the button, which is part of this screen. The event listener
    // below is held elsewhere and therefore goes through a weak handle.
    if (m_PauseButton) m_PauseButton->onClick = [this] { OnClickPause(); };
    EventManager::StartListening("UpdateBountyQuest", [hud = engine::Ref<UICIngame>(this)] {
        if (UICIngame* h = hud.Get()) h->UpdateBountyQuestStatus();
    });
}

void UICIngame::Open() {
    UICanvas::Open();
    // Without a player at this moment neither the dash button nor the joystick is connected by
    // this call.
    if (Character* player = m_Chateacter()) {
        m_ButtonDash->m_Player = player;
        if (auto* input = player->gameObject().GetComponent<InputContronller>()) {
            // Through a weak handle: the HUD may go before the fish does.
            input->m_Joystick = [stick = engine::Ref<engine::Joystick>(m_Joystick)] {
                const engine::Joystick* j = stick.Get();
                // Once the stick is gone the fish reads a zero direction, as if the thumb had been
                // lifted.
                return j ? j->Direction() : glm::vec2(0.0f);
            };
        }
    }
    ActiveInPutMove(true);
    // A weapon without a skill has nothing to fire.
    const Character* player = m_Chateacter();
    const Weapon* weapon = player ? player->m_Weapon.Get() : nullptr;
    // The button is hidden as well when there is no player or no weapon. ShowControlsHint reads
    // this state at the end of Open, so it has to be set before that call.
    m_SkillButton->gameObject().SetActive(weapon && weapon->m_Skill);
    m_ButtonSkill->m_DevMode = manager && manager->m_IsDeveloperMode;
    m_ButtonSkill->OnStartGame();
    // Forgets an extra heart place that UpdateHeart may have opened in an earlier match.
    m_HeartPlaces = 0;
    // The match data holds a single callback here, so opening the HUD replaces the one set before.
    Singleton<MatchData>::Instance().m_OnUpdateRank =
        [hud = engine::Ref<UICIngame>(this)](int index, const std::string& name, int score) {
            if (UICIngame* h = hud.Get()) h->UpdateRank(index, name, score);
        };
    m_GoldText->text = "0";
    // The banner stays invisible at zero scale until ShowComboText plays its clip.
    m_ImagesTextCombo->rectTransform().localScale = glm::vec2(0.0f);
    UpdateBountyQuestStatus();
    ShowControlsHint();
}

void UICIngame::ShowControlsHint() {
    // Without a profile (the data check, benchmarks) there is no first match to show it in.
    const bool show = PlayerData::Exists() && !PlayerData::Instance().m_ControlsHintShown;
    m_ControlsHint->SetActive(show);
    if (!show) return;
    // Marked as shown as soon as it appears, not when it is dismissed, so leaving the match early
    // does not bring the hint back next time.
    PlayerData::Instance().SetControlsHintShown(true);
    const GameData& data = GameData::Instance();
    for (const auto& [label, key] : m_HintTexts) label->text = data.GetGameTextByID(std::stoi(key->str()));
    // There is no point in explaining a button that this weapon does not have.
    m_HintSkill->SetActive(m_SkillButton->gameObject().activeSelf());
}

void UICIngame::BackKey() { OnClickPause(); }

void UICIngame::Update() {
    // A desktop window that lost the focus is still on screen, and the player has turned away from it.
    if (!engine::Input::HasFocus() && manager && manager->BackTopUI() == this) OnClickPause();
    if (m_ControlsHint->activeSelf() && AnyControlTouched()) m_ControlsHint->SetActive(false);
    const Character* player = m_Chateacter();
    // Without a player the bars and their texts keep their last values.
    if (!player) return;
    m_ManaText->text = std::to_string(player->GetMP());
    // A maximum of zero gives an empty bar instead of a division by zero.
    BooterFill->fillAmount = player->GetMaxMP() > 0 ? std::clamp(player->m_CurrentMP / player->m_MaxMP, 0.0f, 1.0f) : 0;
    m_SushiSizeProgress->fillAmount = std::clamp(player->GetSushiProgress(), 0.0f, 1.0f);
    m_TextSushiProgress->text = player->GetSushiProgressString();
}

// Writes minutes and two-digit seconds, both rounded down: 89.9 gives "1:29", 5 gives "0:05", and
// anything below zero gives "0:00". Minutes are not turned into hours, so 3600 gives "60:00".
std::string UICIngame::TimeText(float seconds) {
    const float t = seconds > 0.0f ? seconds : 0.0f;
    const int minutes = static_cast<int>(std::floor(t / 60.0f));
    const int secs = static_cast<int>(std::floor(std::fmod(t, 60.0f)));
    return fmt::format("{}:{:02}", minutes, secs);
}

void UICIngame::DisPlayTime(float timeToDisplay) { m_TimeText->text = TimeText(timeToDisplay); }

void UICIngame::UpdateRank(int index, const std::string& name, int score) {
    // A place without a row on screen is ignored, so the caller may report an index beyond the
    // list.
    if (index < 0 || index >= static_cast<int>(m_UIRanks.size())) return;
    UIRank& row = *m_UIRanks[static_cast<std::size_t>(index)];
    row.UpdateInfo(name, score);
    // The player finds their own row at a glance.
    const CharacterIngameData* me = Singleton<MatchData>::Instance().GetPlayerInGameData();
    // The player's row is recognised by its name. The colour is set on every update, because a row
    // that held the player a moment ago may now show someone else.
    const glm::vec4 color = me && me->m_CharacterName == name ? ui::kPrimary : ui::kText;
    row.m_FishName->color = color;
    row.m_Score->color = color;
}

void UICIngame::UpdateHeart(int heart) {
    // The icons count the lives beyond the current one, so a heart of 3 lights two and a heart of
    // 1 lights none. The number of places is at least two and never shrinks during a match: a
    // heart of 4 opens the third place, and back at 3 that place stays, shown as a lost life.
    m_HeartPlaces = std::max({m_HeartPlaces, kPlainHeartPlaces, heart - 1});
    for (int i = 0; i < kHeartIcons && i < static_cast<int>(m_Heart.size()); ++i) {
        engine::GameObject& icon = *m_Heart[static_cast<std::size_t>(i)];
        icon.SetActive(i <= heart - 2);
        icon.transform.parent()->gameObject().SetActive(i < m_HeartPlaces);
    }
}

void UICIngame::UpdateKillNumberUI(int num) { m_KillNumberTxt->text = std::to_string(num); }

// Two kills give the first banner, and combos beyond the last banner stay on it. With five
// banners, 2 gives 0, 6 gives 4, and 9 is cut to 6 and also gives 4. The caller must pass a combo
// of at least 2 and at least one banner, or the index turns negative.
int UICIngame::ComboSpriteIndex(int comboKill, int bannerCount) { return std::min(comboKill, bannerCount + 1) - 2; }

void UICIngame::ShowComboText(int comboKill) {
    // Stopping comes before the early return, so a call with a combo of 0 or 1 also ends a banner
    // still playing.
    if (m_AnimationTextCombo->IsPlaying()) m_AnimationTextCombo->Stop();
    if (comboKill <= 1 || m_ComboImages.empty()) return;
    const int index = ComboSpriteIndex(comboKill, static_cast<int>(m_ComboImages.size()));
    m_ImagesTextCombo->sprite = m_ComboImages[static_cast<std::size_t>(index)];
    // The size is taken from the sprite, so this has to follow the line that sets it.
    m_ImagesTextCombo->SetNativeSize();
    m_TextCombo->text = fmt::format("COMBO x{}", comboKill);
    m_AnimationTextCombo->Play(ComboPop());
}

// Flies a pooled coin from a place in the world to the gold icon. Value is written out as it is,
// so it must be the new total, not the amount gained.
void UICIngame::EffecCollectGold(engine::Transform& goldTrans, int Value) {
    const engine::Camera* camera = engine::Camera::main();
    engine::GameObject* coin = SimplePool::Spawn(m_CoinTemplate);
    auto* rt = coin ? coin->GetComponent<RectTransform>() : nullptr;
    // When the flight cannot run, the number is still updated, just at once, and a coin that was
    // already spawned goes back to the pool.
    if (!rt || !camera || !engine::TweenManager::HasCurrent()) {
        m_GoldText->text = std::to_string(Value);
        if (coin) SimplePool::Despawn(coin);
        return;
    }
    coin->transform.SetParent(&transform(), false);
    // A pooled coin may come back with the placement of its last flight, so anchors, pivot and
    // scale are all set anew.
    rt->SetAnchored({0, 0}, {0, 0}, rt->sizeDelta);
    rt->pivot = {0.5f, 0.5f};
    rt->localScale = glm::vec2(1.0f);
    // The flight needs screen positions in this very frame, and the coin has only just joined this
    // screen, so the layout is run here before any position is read or set.
    m_RectTransform->Layout({0, 0}, m_RectTransform->Size(), m_RectTransform->PixelScale());
    const glm::vec3 start = camera->WorldToScreenPoint(goldTrans.position());
    rt->SetPivotOnScreen({start.x, start.y});
    const glm::vec2 target = m_TargetGold->PivotOnScreen();
    engine::Ref<RectTransform> handle(rt);
    engine::Ref<UICIngame> hud(this);
    // Both ends of the flight are in screen pixels. The getter and setter use the coin's handle
    // unchecked and rely on the alive test to end the tween once the coin is gone.
    engine::TweenManager::Current().Play(
        engine::Motion::Vector([handle] { return glm::vec3(handle->PivotOnScreen(), 0.0f); },
                               [handle](glm::vec3 p) {
                                   handle->SetPivotOnScreen({p.x, p.y});
                               },
                               glm::vec3(target, 0.0f)),
        kCoinFlySeconds,
        {.ease = engine::Ease::OutQuad,
         .target = rt,
         .alive = [handle] { return static_cast<bool>(handle); },
         .onComplete =
             [handle, hud, Value] {
                 // The HUD and the coin may disappear independently during the flight, so each
                 // handle is tested by itself. The number changes as the coin lands, not when it
                 // sets off.
                 if (UICIngame* h = hud.Get()) h->m_GoldText->text = std::to_string(Value);
                 if (RectTransform* r = handle.Get()) SimplePool::Despawn(&r->gameObject());
             }});
}

void UICIngame::ActiveInPutMove(bool active) { m_InputControll->SetActive(active); }

void UICIngame::SetBountyProgress(const std::string& itemSprite, int collected, int target) {
    // The strip shows only an unfinished quest: 3 of 5 fills it to 0.6, while 5 of 5 hides it. A
    // target of zero or less hides it too, which keeps the division below from ever seeing zero.
    const bool show = target > 0 && collected < target;
    m_BountyGroup->SetActive(show);
    if (!show) return;
    m_ImageRequireItem->sprite = itemSprite;
    m_UIBountyProgress->SetValueWithoutNotify(static_cast<float>(collected) / static_cast<float>(target));
    m_TextCollectProgress->text = fmt::format("{}/{}", collected, target);
}

void UICIngame::UpdateBountyQuestStatus() {
    // The profile's bounty quest feeds the strip once it exists; until then there is no quest to show.
    SetBountyProgress("", 0, 0);
}

void UICIngame::OnClickPause() { manager->OpenUI(UIID::UICPause); }

} // namespace game
