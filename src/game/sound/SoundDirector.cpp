#include "game/sound/SoundDirector.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/match/GameManager.h"
#include "game/screens/SettingSwitches.h"
#include "game/screens/UI_Game.h"
#include "game/sound/GameSound.h"
#include "game/sound/SoundNames.h"
#include "game/util/Singleton.h"

namespace game {

namespace {
// The screens that open over another and leave it in view: the music steps back under them.
constexpr UIID kPopups[] = {UIID::UICPause, UIID::UICSetting, UIID::UICRevive};
// An effect is heard fully across the view and fades out over this many view half-widths beyond it.
constexpr float kSilentAtHalfWidths = 2.0f;

int OpenPopups() {
    const UI_Game& ui = Singleton<UI_Game>::Instance();
    return static_cast<int>(
        std::count_if(std::begin(kPopups), std::end(kPopups), [&](UIID id) { return ui.IsOpenedUI(id); }));
}
} // namespace

const std::string& SoundDirector::TrackForNow() {
    const GameManager& match = Singleton<GameManager>::Instance();
    if (!match.m_IsStartPlay) return Sounds::kMusicMenu;
    return match.m_TimePlay <= kTenseSeconds ? Sounds::kMusicTense : Sounds::kMusicMatch;
}

void SoundDirector::Start() { SettingSwitches::ApplyAudio(); }

void SoundDirector::LateUpdate() {
    if (!engine::Audio::HasCurrent()) return;
    engine::Audio& audio = engine::Audio::Current();
    audio.PlayMusic(TrackForNow());

    const int popups = OpenPopups();
    if (popups != m_OpenPopups) GameSound::Play(popups > m_OpenPopups ? Sounds::kPopupOpen : Sounds::kPopupClose);
    m_OpenPopups = popups;
    audio.SetDucked(popups > 0);

    if (const engine::Camera* camera = engine::Camera::main()) {
        const float halfWidth = camera->orthographicSize * camera->aspect();
        audio.SetListener(glm::vec2(camera->transform().position()), halfWidth, halfWidth * kSilentAtHalfWidths);
    }
}

} // namespace game
