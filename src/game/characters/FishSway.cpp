#include "game/characters/FishSway.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

namespace {
constexpr float kTwoPi = 6.2831853f;
constexpr float kFinLag = 1.3f; // radians behind the tail: the fin paddles between beats

void Turn(engine::Transform* part, float degrees) {
    if (part) part->SetLocalRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
}

// The beat's share of its cycle, kept small before it meets float: a swim of days stays smooth.
float Beat(double seconds) { return kTwoPi * static_cast<float>(std::fmod(seconds * FishSway::kBeatsPerSecond, 1.0)); }
} // namespace

float FishSway::TailAngle(double seconds, float phase) { return kTailDegrees * std::sin(Beat(seconds) + phase); }

float FishSway::FinAngle(double seconds, float phase) {
    return kFinDegrees * std::sin(Beat(seconds) + phase - kFinLag);
}

void FishSway::Update() {
    const double t = engine::Time::time;
    Turn(m_Tail, TailAngle(t, m_Phase));
    Turn(m_Fin, FinAngle(t, m_Phase));
}

} // namespace game
