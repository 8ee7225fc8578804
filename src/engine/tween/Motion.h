#pragma once

#include <functional>

#include <glm/vec3.hpp>

namespace engine {

/// One value a tween moves, from the value it has when the motion starts playing to an end value.
/// The value is reached only through the getter and setter given here, so the tween knows nothing of what
/// it animates. Copyable; the callbacks are copied with it.
class Motion {
public:
    /// Sets the value for eased progress k: 0 is the start value, 1 the end value (both exact); back and
    /// elastic curves pass values outside [0, 1].
    using Applier = std::function<void(float k)>;

    static Motion Float(std::function<float()> get, std::function<void(float)> set, float end);
    /// Positions and scales; a 2D value simply keeps the z it is given.
    static Motion Vector(std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, glm::vec3 end);
    /// An angle about z in degrees. Turns the short way round (350 to 10 passes through 0), then lands on `end`
    /// exactly as given. A relative rotation turns by exactly the amount given, however large.
    static Motion Rotation(std::function<float()> get, std::function<void(float)> set, float endDegrees);
    /// Transparency: like Float, but the value set is kept in [0, 1] even when the curve overshoots.
    static Motion Alpha(std::function<float()> get, std::function<void(float)> set, float end);

    /// The end given is an offset from the start value ("by" rather than "to").
    Motion Relative() &&;

    /// Reads the start value now and returns what moves the value from it. Called once, when the motion first plays.
    Applier Begin() const;

private:
    using Starter = std::function<Applier(bool relative)>;
    explicit Motion(Starter start);

    Starter m_Start;
    bool m_Relative = false;
};

} // namespace engine
