#pragma once

namespace engine {
class RectTransform;
}

namespace game {

class SwitchButton;

/// The music, sound and vibration switches that the settings and pause screens both carry, bound to the
/// profile's flags. Music and sound follow a switch at once.
struct SettingSwitches {
    SwitchButton* m_MusicButton = nullptr;
    SwitchButton* m_SoundButton = nullptr;
    SwitchButton* m_HapticButton = nullptr;

    /// Three labelled rows stacked in `parent`, from `top` down (reference pixels).
    void Build(engine::RectTransform& parent, float top);
    /// Each switch shows the profile's flag (no event is raised).
    void LoadSetting();

    static void SetMucis(bool value);
    static void SetSound(bool value);
    static void SetHaptic(bool value);
    /// Mutes or unmutes the music and the sounds as the profile says.
    static void ApplyAudio();
};

} // namespace game
