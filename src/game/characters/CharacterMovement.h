#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace game {

class Character;

/// Swims a fish forward along its heading, turning toward a wanted direction at a limited rate,
/// mirrored so it never swims upside down; dashes and speed boosts change the speed.
/// The player's fish is kept inside the arena; bots are steered back by their own brain.
class CharacterMovement : public engine::Component {
public:
    static constexpr float ORIGINALSPEED = 15.0f;

    /// Stores `dir` normalised, or zero when it is (nearly) zero: the fish then keeps its heading.
    void SetCurrentDirection(const glm::vec3& dir);
    /// A timed boost of `Value` per cent for `time` seconds. Boosts do not stack: the newest sets the
    /// speed, and the first one to end clears the boost for all.
    void SpeedUp(float Value, float time);
    /// A lasting boost of `percent` per cent, until the next start.
    void IncreaseStatMoveSpeed(float percent);

    engine::Transform* m_CharacterControll = nullptr; ///< pivot carrying the model; its z angle is the heading
    glm::vec3 m_CurrentDirection{0.0f};
    Character* m_Character = nullptr;
    float m_CurrentSpeed = ORIGINALSPEED;
    float m_NomalSpeed = ORIGINALSPEED;
    float m_SpeedUp = ORIGINALSPEED;
    float m_SpeedRotate = 360.0f; ///< degrees per second
    bool m_IsRight = true;
    bool m_IsSpeedUp = false;
    bool m_IsDashing = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Move();
    void Turn(float maxDegrees);
    void Flip();
    engine::Routine SpeedUpRoutine(float time);
};

} // namespace game
