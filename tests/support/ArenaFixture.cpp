/*
 * Builds a small but real game world without a window and lets a test move it on frame by frame.
 * The constructor sets up the services, templates and scene objects in dependency order, and Spawn
 * then takes characters from the pool and initialises them. Input calls only queue events; Step
 * hands them to the engine at the start of its next frame. The pools are static and outlive an
 * engine, so they are cleared before one is built and after it is destroyed.
 */
#include "support/ArenaFixture.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Random.h"
#include "engine/platform/TempDir.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprites.h"
#include "engine/ui/EventSystem.h"
#include "game/characters/Character.h"
#include "game/gamedata/GameData.h"
#include "game/gamedata/SkinManager.h"
#include "game/match/CameraManager.h"
#include "game/match/GameManager.h"
#include "game/match/MatchData.h"
#include "game/match/RandomCharacterInfor.h"
#include "game/profile/PlayerData.h"
#include "game/menus/ScreenTemplates.h"
#include "game/screens/UI_Game.h"
#include "game/util/EventBus.h"
#include "game/util/Layers.h"
#include "game/util/SimplePool.h"
#include "game/util/Singleton.h"

namespace game {

ArenaFixture::ArenaFixture(std::uint32_t seed, BrainHook playerBrain, BrainHook botBrain) {
    engine::Random::Default().Seed(seed);
    // Must come before anything is spawned: an entry left from an earlier engine would refer to an
    // object that no longer exists.
    SimplePool::Clear();
    engine::Sprites::SetRoot(FINBLADE_TEST_DATA_DIR "/assets");
    // The physics step equals the frame length that Step passes to Tick, so results do not depend
    // on the speed of the machine.
    m_Engine = std::make_unique<engine::Engine>(engine::EngineOptions{.headless = true, .fixedDt = kFrame});
    auto& scenes = m_Engine->scenes();
    scenes.CreateGameObject("EventSystem").AddComponent<engine::EventSystem>();

    engine::GameObject& services = scenes.CreateGameObject("Services");
    services.AddComponent<EventManager>();
    // The scene owns this component and the next one; the stored pointers are valid for as long as
    // m_Engine is.
    m_GameData = &services.AddComponent<GameData>(FINBLADE_TEST_DATA_DIR "/data", nullptr);
    m_Skins = &services.AddComponent<SkinManager>(FINBLADE_TEST_DATA_DIR "/data");

    Layers::Setup();
    RegisterCharacterTemplates(std::move(playerBrain), std::move(botBrain));
    RegisterScreenTemplates();

    engine::GameObject& cameraObject = scenes.CreateGameObject("Main Camera");
    cameraObject.tag = "MainCamera";
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.orthographicSize = CameraManager::ORIGINSIZE;
    cameraObject.AddComponent<CameraManager>().m_CameraComponent = &camera;
    scenes.CreateGameObject("UI_Game").AddComponent<UI_Game>();
    scenes.CreateGameObject("RandomCharacterInfor").AddComponent<RandomCharacterInfor>();
    scenes.CreateGameObject("GameManager").AddComponent<GameManager>();
    scenes.CreateGameObject("MatchData").AddComponent<MatchData>();
}

// The engine goes first, while the preference store that PlayerData was given is still open.
// Clearing the pools afterwards also drops what the teardown may have put back into them.
ArenaFixture::~ArenaFixture() {
    m_Engine.reset();
    SimplePool::Clear();
}

// The folder must exist before the store opens its file there, and the store before PlayerData
// receives it. Call this once per arena, as a second call would replace the store under the first
// PlayerData.
PlayerData& ArenaFixture::AddProfile() {
    m_ProfileDir = std::make_unique<engine::test::TempDir>();
    m_Store = std::make_unique<engine::PreferenceStore>(m_ProfileDir->Path() / "prefs.sqlite");
    engine::GameObject& services = m_Engine->scenes().CreateGameObject("Profile");
    return services.AddComponent<PlayerData>(*m_Store);
}

GameManager& ArenaFixture::gameManager() { return Singleton<GameManager>::Instance(); }
MatchData& ArenaFixture::matchData() { return Singleton<MatchData>::Instance(); }

// Queued events all go into the first frame and are then cleared, so a call for several frames
// does not repeat them. With zero frames they stay queued.
void ArenaFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        m_Engine->input().BeginFrame();
        for (const SDL_Event& e : m_PendingInput) m_Engine->input().HandleEvent(e);
        m_PendingInput.clear();
        m_Engine->Tick(kFrame, kFrame);
    }
}

// Stops at the first frame that reaches the target, so it may run over by part of a frame: 0.15 s
// takes nine frames, or ten if rounding leaves the sum just short. Game time has to be advancing,
// or the loop would not end.
void ArenaFixture::StepSeconds(float seconds) {
    const double until = engine::Time::time + seconds;
    while (engine::Time::time < until) Step();
}

Character& ArenaFixture::Spawn(CharacterType type, const glm::vec3& position, FishSpec fish) {
    // Only unnamed fish use up a number, so a named one leaves no gap in the sequence.
    if (fish.name.empty()) fish.name = "Fish " + std::to_string(++m_Spawned);
    const char* name = type == CharacterType::PLAYERCHARACTER ? "Character/Player"
                       : type == CharacterType::BOSS          ? "Character/Boss"
                                                              : "Character/Bot";
    Character* c = SimplePool::Spawn<Character>(engine::Resources::Load(name), position);
    // A boss has a size of its own in place of star, sizeLevel and weaponStar, which are ignored
    // for it.
    if (type == CharacterType::BOSS)
        c->InitBoss(fish.name, "", fish.fishID, fish.level, fish.weaponID, fish.bossSize, type);
    else
        c->Init(fish.name, "", fish.fishID, fish.level, fish.star, fish.sizeLevel, fish.weaponID, fish.weaponStar,
                type);
    return *c;
}

namespace {
SDL_Event KeyEvent(Uint32 type, SDL_Scancode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = key;
    return e;
}
} // namespace

void ArenaFixture::PressKey(SDL_Scancode key) { m_PendingInput.push_back(KeyEvent(SDL_KEYDOWN, key)); }
void ArenaFixture::ReleaseKey(SDL_Scancode key) { m_PendingInput.push_back(KeyEvent(SDL_KEYUP, key)); }

void ArenaFixture::Tap(glm::vec2 windowPoint) {
    // Both events join the same queue and so reach the same frame. Coordinates lose their
    // fraction: 10.9 becomes 10.
    for (const std::uint32_t type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(windowPoint.x);
        e.button.y = static_cast<int>(windowPoint.y);
        m_PendingInput.push_back(e);
    }
}

} // namespace game
