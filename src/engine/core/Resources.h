#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;
class Transform;

/// A template: a named recipe that assembles an object (its components, children, sprites and colliders).
/// The builder receives a fresh, still inactive root object; Instantiate activates it once it is whole,
/// so every component's Awake sees its neighbours.
struct Template {
    std::string name;
    std::function<void(GameObject&)> build;
};

/// Templates registered by name and loaded by name, as the game's resources.
class Resources {
public:
    /// Registers (or replaces) the template `name`. The returned pointer stays valid for the run.
    static const Template* Register(const std::string& name, std::function<void(GameObject&)> build);
    /// The template named `name`, or nullptr.
    static const Template* Load(const std::string& name);
    static void Clear();
    /// The names of every registered template, in name order.
    static std::vector<std::string> Names();

private:
    static std::map<std::string, Template>& Registry();
};

/// Builds an object from `tmpl` at the world position and rotation, optionally under `parent`.
/// The object is named after the template and active.
GameObject* Instantiate(const Template* tmpl, const glm::vec3& position = glm::vec3(0.0f),
                        const glm::quat& rotation = glm::quat(1, 0, 0, 0), Transform* parent = nullptr);
void Destroy(GameObject* object);

} // namespace engine
