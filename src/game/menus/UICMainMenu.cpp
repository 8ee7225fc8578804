/*
 * Builds and runs the main menu. Build creates the node tree and stores pointers to the parts that
 * change later, Init connects the buttons, and Setup picks the map picture. Open shows the page
 * and fills the aquarium with pooled fish, which Close gives back. Play closes the menu, prepares
 * the match data and opens the loading screen, whose callback starts the game.
 */
#include "game/menus/UICMainMenu.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiNode.h"
#include "game/gamedata/GameData.h"
#include "game/match/GameManager.h"
#include "game/match/MatchData.h"
#include "game/screens/SettingSwitches.h"
#include "game/menus/UIFish.h"
#include "game/menus/UIResourceBar.h"
#include "game/profile/PlayerData.h"
#include "game/screens/UICLoadingMatch.h"
#include "game/screens/UIProgress.h"
#include "game/screens/UI_Game.h"
#include "game/screens/UiStyle.h"
#include "game/util/SimplePool.h"
#include "game/util/Singleton.h"

namespace game {

namespace {
using engine::CreateNode;
using engine::CreateStretched;
using engine::Image;
using engine::RectTransform;
using engine::TextAlign;

// Each map needs a sprite named Map_1 to Map_5, as Build makes the names from this count.
constexpr int kMaps = 5;

} // namespace

void UICMainMenu::Build(engine::GameObject& root) {
    RectTransform& screen = root.AddComponent<RectTransform>();
    screen.SetStretched();
    auto& menu = root.AddComponent<UICMainMenu>();
    const float m = ui::kSafeMargin;

    // The aquarium: a pane of glass over the arena's water, where the owned fish swim.
    RectTransform& tank = CreateStretched(screen, "Aquarium", {m, 170, m, 330});
    // The glass is only a picture and must not take presses.
    ui::AddRound(tank, glm::vec4(0.749f, 0.937f, 1.0f, 0.10f), 80).raycastTarget = false;
    menu.m_FishZone = &CreateStretched(tank, "FishZone", {30, 60, 30, 20});
    // RegisterScreenTemplates registers the fish under this same name; without a template
    // SpawnAllUIFish does nothing.
    menu.m_FishTemplate = engine::Resources::Load(UIFish::kTemplate);

    // Top: settings, the game's name, the counters.
    menu.m_SettingButton = &ui::AddIconButton(CreateNode(screen, "ButtonSetting", {0, 0}, {m, 30}, {120, 120}),
                                              ui::kSecondary, "Icon_Settings", {24, 18, 24, 30});
    ui::AddLabel(CreateNode(screen, "Title", {0, 0}, {m + 150, 30}, {640, 120}), "FINBLADE", 96, TextAlign::Left,
                 ui::kPrimary);
    RectTransform& counters = CreateNode(screen, "Counters", {1, 0}, {-m, 44}, {0, 0});
    counters.gameObject().AddComponent<engine::HorizontalList>().spacing = 40;
    // The node is created with zero size; the fitter sizes it to the counters the list lays out.
    counters.gameObject().AddComponent<engine::ContentSizeFitter>();
    RectTransform& gold = CreateNode(counters, "GoldBar");
    // The size has to be set before UIGoldBar::Build if that call is to read the node's height, as
    // BuildCounterPill does.
    gold.sizeDelta = {330, 90};
    gold.pivot = {1, 0};
    UIGoldBar::Build(gold);
    menu.m_GoldBarPos = &gold;
    RectTransform& gem = CreateNode(counters, "GemBar");
    gem.sizeDelta = {260, 90};
    gem.pivot = {1, 0};
    UIGemBar::Build(gem);

    // Bottom left: the current map and how many skulls it takes to pass it.
    RectTransform& map = CreateNode(screen, "Map", {0, 1}, {m, -30}, {600, 280});
    map.pivot = {0, 1};
    ui::AddPanel(map, 40);
    RectTransform& picture = CreateNode(map, "Picture", {0, 0.5f}, {20, -10}, {300, 220});
    for (int i = 1; i <= kMaps; ++i) {
        RectTransform& each = CreateStretched(picture, fmt::format("Map{}", i));
        auto& image = each.gameObject().AddComponent<Image>(fmt::format("Map_{}", i));
        image.raycastTarget = false;
        ui::AddLabel(CreateNode(each, "Name", {0.5f, 1}, {0, -20}, {280, 60}), fmt::format("MAP {}", i), 44);
        // All pictures start hidden, and Setup switches on the one that matches the current map.
        each.gameObject().SetActive(false);
        // Pushed in map order, so map 1 is at index 0; Setup relies on this.
        menu.m_MapList.push_back(&each.gameObject());
    }
    RectTransform& skulls = CreateNode(map, "Skulls", {1, 0.5f}, {-24, 0}, {250, 200});
    skulls.pivot = {1, 0.5f};
    ui::AddIcon(CreateNode(skulls, "Icon", {0.5f, 0}, {0, 0}, {100, 100}), "Skull_1_1");
    RectTransform& track = CreateNode(skulls, "Progress", {0.5f, 1}, {0, -50}, {240, 34});
    auto& slider = track.gameObject().AddComponent<engine::Slider>();
    // The slider only displays progress, so the player can't drag it.
    slider.interactable = false;
    slider.fillRect = &ui::AddBar(track, ui::kPrimary).rectTransform();
    auto& progress = skulls.gameObject().AddComponent<UIProgress>();
    progress.m_ProgressSlider = &slider;
    // The text is a placeholder until UpdateMapProgress writes the real count.
    progress.m_TextProgress = &ui::AddLabel(CreateNode(skulls, "Text", {0.5f, 1}, {0, 0}, {240, 50}), "0/0", 40);
    menu.m_UIMapProgress = &progress;

    // Bottom right: Play, the largest and warmest button.
    menu.m_PlayButton =
        &ui::AddButton(CreateNode(screen, "ButtonPlay", {1, 1}, {-m, -40}, {560, 210}), ui::kPrimary, "PLAY", 110);

    // Bottom centre: the doors to the inventory, chest, shop and quests, shown once those screens exist.
    RectTransform& doors = CreateNode(screen, "Doors", {0.5f, 1}, {0, -60}, {0, 0});
    doors.gameObject().AddComponent<engine::HorizontalList>().spacing = 20;
    doors.gameObject().AddComponent<engine::ContentSizeFitter>();
    // The order matters: Init connects these buttons by index, from 0 for fish to 4 for the daily
    // quest. A new name in the middle would shift the handlers of those after it.
    for (const char* name : {"ButtonFish", "ButtonWeapon", "ButtonChest", "ButtonShop", "ButtonDailyQuest"}) {
        RectTransform& node = CreateNode(doors, name);
        node.sizeDelta = {130, 130};
        engine::Button& button = ui::AddButton(node, ui::kSecondary);
        // Only the node is hidden; the button exists, so Init can connect it like the others.
        node.gameObject().SetActive(false);
        menu.m_LaterButtons.push_back(&button);
    }
}

void UICMainMenu::Init() {
    UICanvas::Init();
    // The handlers use pointers that Build stored, so Build must have run before Init.
    m_PlayButton->onClick = [this] { OnClickButtonPlay(); };
    m_SettingButton->onClick = [this] { OnClickButtonSetting(); };
    m_LaterButtons[0]->onClick = [this] { OnClickButtonShopFish(); };
    m_LaterButtons[1]->onClick = [this] { OnClickButtonShopWeapon(); };
    m_LaterButtons[2]->onClick = [this] { OnClickButtonChest(); };
    m_LaterButtons[3]->onClick = [this] { OnClickButtonShop(); };
    m_LaterButtons[4]->onClick = [this] { OnClickButtonDailyQuest(); };
}

void UICMainMenu::Setup() {
    UICanvas::Setup();
    const GameData& data = GameData::Instance();
    // Without map configs the first map is shown, as there is no current config to ask.
    const int map = data.m_MapConfigs.empty() ? 1 : data.GetCurrentMapConfig().m_ID;
    // Map ids count from 1 and the list from 0: map 3 shows index 2 and hides the rest. An id
    // above the list's size shows no picture.
    for (int i = 0; i < static_cast<int>(m_MapList.size()); ++i)
        m_MapList[static_cast<std::size_t>(i)]->SetActive(map == i + 1);
    SettingSwitches::ApplyAudio();
}

void UICMainMenu::UpdateMapProgress() {
    const MatchData& match = Singleton<MatchData>::Instance();
    // The bar and its text both come from MatchData, so they are refreshed together; OnEnable
    // calls this whenever the menu is enabled.
    m_UIMapProgress->SetProgress(match.GetMapSkullProgress(), match.GetMapSkullProgressString());
}

void UICMainMenu::Open() {
    // Shown first, so the aquarium has its size when the fish choose where to swim.
    UICanvas::Open();
    SpawnAllUIFish();
    // Without a profile (the data check, benchmarks) the menu waits for Play.
    if (PlayerData::Exists() && !PlayerData::Instance().m_IsFirstTimeOpen) {
        // Here true means that the first opening has happened. It is stored before Play is
        // pressed, so a later Open doesn't start a match by itself again.
        PlayerData::Instance().SetIsFirstTimeOpen(true);
        OnClickButtonPlay();
    }
}

void UICMainMenu::Close() {
    // The fish go back to the pool before the base class closes the page.
    DespawnAllUIFish();
    UICanvas::Close();
}

void UICMainMenu::SpawnAllUIFish() {
    // Without a profile there is no list of owned fish, so the aquarium stays empty.
    if (!PlayerData::Exists() || !m_FishTemplate) return;
    // The fish pick their places in the zone's rectangle: lay the screens out if no frame has yet.
    if (auto* canvas = Singleton<UI_Game>::Instance().CanvasParentTF->gameObject().GetComponent<engine::Canvas>())
        canvas->Layout();
    for (const FishPlayerData& fish : PlayerData::Instance().GetOwnedFishes()) {
        UIFish* ui = SimplePool::Spawn<UIFish>(m_FishTemplate, glm::vec3(0.0f));
        // A failed spawn skips that fish, which keeps null pointers out of m_UIFishs for
        // DespawnAllUIFish.
        if (!ui) continue;
        ui->Init(fish.id, *m_FishZone);
        // Remembered so that exactly these fish can be returned later.
        m_UIFishs.push_back(ui);
    }
}

void UICMainMenu::DespawnAllUIFish() {
    for (UIFish* fish : m_UIFishs) SimplePool::Despawn(&fish->gameObject());
    // Emptied at once, so a second call can't return the same fish twice.
    m_UIFishs.clear();
}

void UICMainMenu::OnClickButtonPlay() {
    manager->CloseUI(m_ID);
    // The match data is reset before the loading screen opens, so the later StartGame finds it
    // prepared.
    Singleton<MatchData>::Instance().InitGame(MatchData::kStartScore);
    // The match starts from the callback given to the loading screen, not from here; if the screen
    // can't be opened, StartGame isn't called.
    if (auto* loading = manager->OpenUI<UICLoadingMatch>(UIID::UICLoadingMatch))
        loading->Setup([] { Singleton<GameManager>::Instance().StartGame(); });
    // Counted when Play is pressed, not when the match ends, so a match left early counts too.
    if (PlayerData::Exists()) PlayerData::Instance().IncreasePlayedGame();
    // The analytics event of a started game goes here once analytics exist.
}

// Opens over the menu without closing it, unlike the shop and chest buttons.
void UICMainMenu::OnClickButtonSetting() { manager->OpenUI(UIID::UICSetting); }

// Fish and weapons both lead to the inventory screen; the call passes nothing that tells them
// apart.
void UICMainMenu::OnClickButtonShopFish() {
    manager->CloseUI(m_ID);
    manager->OpenUI(UIID::UICInventory);
}

void UICMainMenu::OnClickButtonShopWeapon() {
    manager->CloseUI(m_ID);
    manager->OpenUI(UIID::UICInventory);
}

void UICMainMenu::OnClickButtonChest() {
    manager->CloseUI(m_ID);
    manager->OpenUI(UIID::UICLuckyCorner);
}

void UICMainMenu::OnClickButtonShop() {
    manager->CloseUI(m_ID);
    manager->OpenUI(UIID::UICShop);
}

// Like the settings, the quests open while the menu stays open beneath them.
void UICMainMenu::OnClickButtonDailyQuest() { manager->OpenUI(UIID::UICDailyQuest); }

} // namespace game
