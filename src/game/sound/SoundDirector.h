#pragma once
#include <string>

#include "engine/core/Component.h"

namespace game {

/// The game's side of the sound that follows the state of play rather than single events: the track for
/// the menus, the match and its last 30 seconds; the music ducked while a popup is open, with a sound
/// as one opens and closes; the listener kept at the camera, so far fish are quieter; and the profile's
/// music and sound switches applied from the first frame. Lives in the main scene.
class SoundDirector : public engine::Component {
public:
    static constexpr double kTenseSeconds = 30.0;

    /// The track for now: the match's (its tense one at the end) while a match runs, else the menus'.
    static const std::string& TrackForNow();

protected:
    void Start() override;
    void LateUpdate() override;

private:
    int m_OpenPopups = 0;
};

} // namespace game
