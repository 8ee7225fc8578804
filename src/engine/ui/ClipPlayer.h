#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

/// A small animation of one UI node: keys of scale, alpha and position offset over time, each track
/// interpolated linearly between its keys and held after its last one. Times in seconds.
struct AnimationClip {
    struct Key {
        float time;
        glm::vec2 value; ///< alpha keys use x
    };
    std::vector<Key> scale;
    std::vector<Key> alpha;
    std::vector<Key> position; ///< added to the node's anchored position at Play
    bool loop = false;

    /// The clip's length: its last key.
    float Duration() const;
    /// A track's value at `time`; `fallback` for an empty track.
    static glm::vec2 Sample(const std::vector<Key>& track, float time, glm::vec2 fallback);
};

/// Plays AnimationClips on its node's RectTransform (scale, position) and CanvasGroup (alpha; one is added
/// when the clip has alpha keys). Game time drives it; a clip that does not loop stops at its end with its
/// last values set.
class ClipPlayer : public Component {
public:
    void Play(const AnimationClip& clip);
    /// Stops where it is.
    void Stop();
    bool IsPlaying() const { return m_Playing; }
    float TimeInClip() const { return m_Time; }

protected:
    void Update() override;
    void OnDisable() override { Stop(); }

private:
    void Apply();

    AnimationClip m_Clip;
    glm::vec2 m_BasePosition{0.0f};
    float m_Time = 0.0f;
    bool m_Playing = false;
};

} // namespace engine
