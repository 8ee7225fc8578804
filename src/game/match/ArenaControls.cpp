#include "game/match/ArenaControls.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "game/characters/ButtonDash.h"
#include "game/characters/Character.h"
#include "game/characters/InputContronller.h"
#include "game/match/SkillButtonView.h"
#include "game/skills/ButtonSkill.h"
#include "game/weapons/Weapon.h"

namespace game {

namespace {
// The dash button sits under the right thumb, far enough from the corner to reach without stretching,
// leaving room above it and to its left for the skill button. Reference pixels.
constexpr glm::vec2 kDashOffset{-250.0f, -230.0f};
constexpr glm::vec2 kDashSize{220.0f, 220.0f};
// The skill button sits up and left of the dash button, within the same thumb's reach.
constexpr glm::vec2 kSkillOffset{-520.0f, -330.0f};
constexpr glm::vec2 kSkillSize{170.0f, 170.0f};
} // namespace

void ArenaControls::Awake() {
    auto& scenes = engine::SceneManager::Current();
    m_Joystick = &scenes.CreateGameObject("Joystick", &transform()).AddComponent<engine::Joystick>();

    engine::GameObject& dash = scenes.CreateGameObject("ButtonDash", &transform());
    m_DashButton = &dash.AddComponent<engine::Button>();
    m_DashButton->sprite = kDashSprite;
    m_DashButton->anchor = {1.0f, 1.0f};
    m_DashButton->offset = kDashOffset;
    m_DashButton->size = kDashSize;
    m_ButtonDash = &dash.AddComponent<ButtonDash>();

    engine::GameObject& skill = scenes.CreateGameObject("ButtonSkill", &transform());
    m_SkillButton = &skill.AddComponent<engine::Button>();
    m_SkillButton->sprite = kSkillSprite;
    m_SkillButton->anchor = {1.0f, 1.0f};
    m_SkillButton->offset = kSkillOffset;
    m_SkillButton->size = kSkillSize;
    m_ButtonSkill = &skill.AddComponent<ButtonSkill>();
    auto& view = skill.AddComponent<SkillButtonView>();
    view.overlayOrder = m_SkillButton->overlayOrder + 1;
    view.m_Skill = m_ButtonSkill;
    view.m_Button = m_SkillButton;
}

void ArenaControls::OnStartGame(Character& player) {
    ActiveInPutMove(true);
    AttachTo(player);
    // A weapon without a skill has nothing to fire.
    const Weapon* weapon = player.m_Weapon.Get();
    m_SkillButton->gameObject().SetActive(weapon && weapon->m_Skill);
    m_ButtonSkill->OnStartGame();
}

ArenaControls* ArenaControls::Find() { return engine::SceneManager::Current().FindObjectOfType<ArenaControls>(); }

void ArenaControls::ActiveInPutMove(bool active) { m_Joystick->SetActive(active); }

void ArenaControls::AttachTo(Character& player) {
    auto* input = player.gameObject().GetComponent<InputContronller>();
    if (!input) return;
    // Through a weak handle: the controls may go before the fish does.
    input->m_Joystick = [stick = engine::Ref<engine::Joystick>(m_Joystick)] {
        const engine::Joystick* j = stick.Get();
        return j ? j->Direction() : glm::vec2(0.0f);
    };
}

} // namespace game
