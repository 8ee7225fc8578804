/*
 * Builds three labelled switches and ties them to the profile's flags. LoadSetting carries the
 * flags to the switches; a press goes the other way, through a static setter into the profile, and
 * for music and sound on to the audio engine through ApplyAudio. Build must run before
 * LoadSetting, which uses the button pointers without a check.
 */
#include "game/screens/SettingSwitches.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiNode.h"
#include "game/screens/SwitchButton.h"
#include "game/profile/PlayerData.h"
#include "game/screens/UiStyle.h"

namespace game {

namespace {
constexpr float kRowHeight = 130.0f;

SwitchButton& Row(engine::RectTransform& parent, const char* name, const char* icon, const char* label, float y) {
    engine::RectTransform& row = engine::CreateNode(parent, name, {0.5f, 0}, {0, y}, {680, 110});
    ui::AddIcon(engine::CreateNode(row, "Icon", {0, 0.5f}, {0, 0}, {96, 96}), icon);
    ui::AddLabel(engine::CreateStretched(row, "Label", {120, 0, 240, 0}), label, 56, engine::TextAlign::Left);
    engine::RectTransform& knob = engine::CreateNode(row, "Switch", {1, 0.5f}, {0, 0}, {200, 96});
    // The pivot on the right edge makes the switch end flush with the row.
    knob.pivot = {1, 0.5f};
    return SwitchButton::Build(knob);
}
} // namespace

void SettingSwitches::Build(engine::RectTransform& parent, float top) {
    m_MusicButton = &Row(parent, "Music", "Icon_Music", "Music", top);
    m_SoundButton = &Row(parent, "Sound", "Icon_Sound", "Sound", top + kRowHeight);
    // With top at 100 the rows start at 100, 230 and 360, which leaves 20 between rows 110 high.
    m_HapticButton = &Row(parent, "Haptic", "Icon_Haptic", "Vibration", top + 2 * kRowHeight);
    // The handlers are static functions, so the buttons keep no pointer to this struct and it may
    // be copied or go away before them.
    m_MusicButton->m_OnClick = SetMucis;
    m_SoundButton->m_OnClick = SetSound;
    m_HapticButton->m_OnClick = SetHaptic;
}

void SettingSwitches::LoadSetting() {
    // Without a profile (the data check, benchmarks) every switch shows on and changes nothing.
    const PlayerData* profile = PlayerData::Exists() ? &PlayerData::Instance() : nullptr;
    m_MusicButton->Setup(profile ? profile->m_IsMusicOn : true);
    m_SoundButton->Setup(profile ? profile->m_IsSoundOn : true);
    m_HapticButton->Setup(profile ? profile->m_IsHapticOn : true);
}

void SettingSwitches::SetMucis(bool value) {
    // The flag is stored first because ApplyAudio takes its values from the profile, not from the
    // argument.
    if (PlayerData::Exists()) PlayerData::Instance().SetIsMusicOn(value);
    ApplyAudio();
}

void SettingSwitches::SetSound(bool value) {
    if (PlayerData::Exists()) PlayerData::Instance().SetIsSoundOn(value);
    ApplyAudio();
}

void SettingSwitches::SetHaptic(bool value) {
    if (PlayerData::Exists()) PlayerData::Instance().SetIsHapticOn(value);
}

void SettingSwitches::ApplyAudio() {
    if (!PlayerData::Exists() || !engine::Audio::HasCurrent()) return;
    const PlayerData& profile = PlayerData::Instance();
    // The profile stores "on" and the engine takes "muted", hence the negation. Both channels are
    // set whichever switch changed.
    engine::Audio::Current().SetMusicMuted(!profile.m_IsMusicOn);
    engine::Audio::Current().SetSoundMuted(!profile.m_IsSoundOn);
}

} // namespace game
