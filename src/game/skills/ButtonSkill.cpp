/*
 * Runs the skill button as a small state machine around m_CoolDown. A press or a match start sets
 * the seconds, locks the button and restarts the countdown routine, which lowers the value frame
 * by frame, refreshes the display and unlocks the button at the end. Clicks and key A both end in
 * OnClick. The widgets are optional, and the rules hold without them.
 */
#include "game/skills/ButtonSkill.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/characters/Character.h"
#include "game/match/MatchData.h"
#include "game/sound/GameSound.h"
#include "game/sound/SoundNames.h"
#include "game/util/Singleton.h"

namespace game {

void ButtonSkill::Awake() {
    if (!m_Button) m_Button = gameObject().GetComponent<engine::Button>();
    // The button ignores presses while it is not interactable; the rule is kept here as well.
    if (m_Button)
        m_Button->onClick = [this] {
            if (m_Interactable) OnClick();
        };
}

void ButtonSkill::OnEnable() {
    // The one tracked countdown: a second one would count every frame twice.
    StartCoolDown();
}

void ButtonSkill::Update() {
    // In developer mode a press halfway through the cool-down fires again and starts over from 10
    // seconds.
    if (engine::Input::GetKeyDown(engine::Key::A) && (m_Interactable || m_DevMode)) OnClick();
}

void ButtonSkill::OnClick() {
    // Without a player character nothing fires, but the cool-down still starts.
    if (Character* player = Singleton<MatchData>::Instance().m_PlayerCharacter.Get()) player->UseSkill();
    // The seconds must be set before the countdown starts; at 0 the routine would skip its loop
    // and make the button ready again.
    m_CoolDown = COOLDOWNTIME;
    SetInteractable(false);
    StartCoolDown();
}

void ButtonSkill::OnStartGame() {
    m_CoolDown = COOLDOWNTIME;
    SetInteractable(false);
    StartCoolDown();
}

void ButtonSkill::StartCoolDown() {
    // The old routine has to stop first, or both would subtract from the same m_CoolDown.
    StopRoutine(m_CoCoolDown);
    m_CoCoolDown = StartRoutine(CountDown());
}

float ButtonSkill::FillAmount() const { return m_SliderTimer ? m_SliderTimer->fillAmount : 0.0f; }

bool ButtonSkill::IsFillShown() const { return m_SliderTimer && m_SliderTimer->gameObject().activeSelf(); }

void ButtonSkill::SetInteractable(bool interactable) {
    m_Interactable = interactable;
    if (m_Button) m_Button->interactable = interactable;
    if (m_Ready) m_Ready->SetActive(interactable);
}

void ButtonSkill::ShowCoolDown() {
    // The last step can overshoot below zero, so the display is held at 0.
    const float left = m_CoolDown > 0 ? m_CoolDown : 0.0f;
    if (m_SliderTimer) m_SliderTimer->fillAmount = left / COOLDOWNTIME;
    // Rounding up means 9.2 seconds left reads 10 and 0.3 reads 1; the text goes blank only at
    // zero.
    if (m_TextCoolDown) m_TextCoolDown->text = left > 0 ? std::to_string(static_cast<int>(std::ceil(left))) : "";
}

engine::Routine ButtonSkill::CountDown() {
    if (m_SliderTimer) m_SliderTimer->gameObject().SetActive(true);
    ShowCoolDown();
    bool waited = false; // a button that was ready all along is not announced again
    while (m_CoolDown > 0) {
        waited = true;
        co_await engine::EndOfFrame{};
        m_CoolDown -= static_cast<float>(engine::Time::deltaTime);
        ShowCoolDown();
    }
    SetInteractable(true);
    if (waited) GameSound::Play(Sounds::kSkillReady);
    if (m_SliderTimer) m_SliderTimer->gameObject().SetActive(false);
}

} // namespace game
