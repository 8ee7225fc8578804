/*
 * Builds motions in two stages. Each factory wraps its getter, setter and end in a starter; Begin
 * runs that starter, which reads the current value, settles the end and returns an applier that
 * sets the value for a given progress. The applier holds copies of all it needs, so it does not
 * depend on the motion.
 */
#include "engine/tween/Motion.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// Written so that k = 0 gives `from` and k = 1 gives `to` bit for bit.
template <typename T>
T Mix(const T& from, const T& to, float k) {
    return from * (1.0f - k) + to * k;
}

} // namespace

Motion::Motion(Starter start) : m_Start(std::move(start)) {}

Motion Motion::Float(std::function<float()> get, std::function<void(float)> set, float end) {
    return Motion([get = std::move(get), set = std::move(set), end](bool relative) -> Applier {
        const float from = get();
        const float to = relative ? from + end : end;
        return [set, from, to](float k) { set(Mix(from, to, k)); };
    });
}

Motion Motion::Vector(std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, glm::vec3 end) {
    return Motion([get = std::move(get), set = std::move(set), end](bool relative) -> Applier {
        const glm::vec3 from = get();
        const glm::vec3 to = relative ? from + end : end;
        return [set, from, to](float k) { set(Mix(from, to, k)); };
    });
}

Motion Motion::Rotation(std::function<float()> get, std::function<void(float)> set, float endDegrees) {
    return Motion([get = std::move(get), set = std::move(set), endDegrees](bool relative) -> Applier {
        const float from = get();
        const float to = relative ? from + endDegrees : endDegrees;
        // Going from 350 to 10, remainder(-340, 360) gives 20, so the angle climbs towards 370
        // rather than falling by 340; the applier then sets 10 at k = 1.
        const float turn = relative ? endDegrees : std::remainder(endDegrees - from, 360.0f);
        return [set, from, to, turn](float k) { set(k == 1.0f ? to : from + turn * k); };
    });
}

Motion Motion::Alpha(std::function<float()> get, std::function<void(float)> set, float end) {
    return Motion([get = std::move(get), set = std::move(set), end](bool relative) -> Applier {
        const float from = get();
        const float to = relative ? from + end : end;
        // Fading from 0 to 1, an overshoot of k = 1.1 would give 1.1 and is set as 1.
        return [set, from, to](float k) { set(std::clamp(Mix(from, to, k), 0.0f, 1.0f)); };
    });
}

Motion Motion::Relative() && {
    m_Relative = true;
    return std::move(*this);
}

Motion::Applier Motion::Begin() const { return m_Start(m_Relative); }

} // namespace engine
