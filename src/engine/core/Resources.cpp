/*
 * Keeps a by-name table of object builders and turns one into an active object in the current
 * SceneManager, which also carries out Destroy.
 */
#include "engine/core/Resources.h"

#include "engine/core/SceneManager.h"

namespace engine {

std::map<std::string, Template>& Resources::Registry() {
    static std::map<std::string, Template> registry;
    return registry;
}

// Reusing a name overwrites the same map entry, so pointers handed out earlier then build the new
// version.
const Template* Resources::Register(const std::string& name, std::function<void(GameObject&)> build) {
    Template& t = Registry()[name];
    t.name = name;
    t.build = std::move(build);
    return &t;
}

const Template* Resources::Load(const std::string& name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : &it->second;
}

void Resources::Clear() { Registry().clear(); }

std::vector<std::string> Resources::Names() {
    std::vector<std::string> names;
    for (const auto& [name, tmpl] : Registry()) names.push_back(name);
    return names;
}

GameObject* Instantiate(const Template* tmpl, const glm::vec3& position, const glm::quat& rotation, Transform* parent) {
    if (!tmpl) return nullptr;
    GameObject& go = SceneManager::Current().CreateGameObject(tmpl->name, parent);
    go.SetActive(false);
    tmpl->build(go);
    // Placed after the build, so this overrides any root position the builder set, and before
    // activation, so Awake finds it in place.
    go.transform.SetPosition(position);
    go.transform.SetRotation(rotation);
    go.SetActive(true);
    return &go;
}

void Destroy(GameObject* object) {
    if (object) SceneManager::Current().Destroy(*object);
}

} // namespace engine
