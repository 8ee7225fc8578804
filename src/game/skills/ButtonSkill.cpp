#include "game/skills/ButtonSkill.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/characters/Character.h"
#include "game/match/MatchData.h"
#include "game/util/Singleton.h"

namespace game {

void ButtonSkill::Awake() {
    if (!m_Button) m_Button = gameObject().GetComponent<engine::Button>();
    if (m_Button)
        m_Button->onPointerDown = [this] {
            if (m_Interactable) OnClick();
        };
}

void ButtonSkill::OnEnable() {
    // The one tracked countdown: a second one would count every frame twice.
    StartCoolDown();
}

void ButtonSkill::Update() {
    if (engine::Input::GetKeyDown(engine::Key::A) && (m_Interactable || m_DevMode)) OnClick();
}

void ButtonSkill::OnClick() {
    if (Character* player = Singleton<MatchData>::Instance().m_PlayerCharacter.Get()) player->UseSkill();
    m_CoolDown = COOLDOWNTIME;
    m_Interactable = false;
    StartCoolDown();
}

void ButtonSkill::OnStartGame() {
    m_CoolDown = COOLDOWNTIME;
    m_Interactable = false;
    StartCoolDown();
}

void ButtonSkill::StartCoolDown() {
    StopRoutine(m_CoCoolDown);
    m_CoCoolDown = StartRoutine(CountDown());
}

engine::Routine ButtonSkill::CountDown() {
    m_SliderShown = true;
    m_SliderTimer = m_CoolDown / COOLDOWNTIME;
    while (m_CoolDown > 0) {
        co_await engine::EndOfFrame{};
        m_CoolDown -= engine::Time::deltaTime;
        m_SliderTimer = m_CoolDown > 0 ? m_CoolDown / COOLDOWNTIME : 0.0f;
    }
    m_Interactable = true;
    m_SliderShown = false;
}

} // namespace game
