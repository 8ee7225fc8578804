#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

/// A set of objects loaded together. The SceneManager owns scenes; a scene owns its objects.
class Scene {
public:
    explicit Scene(std::string name) : m_Name(std::move(name)) {}
    const std::string& name() const { return m_Name; }
    bool isLoaded() const { return m_Loaded; }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return m_Objects; }
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class SceneManager;
    std::string m_Name;
    bool m_Loaded = true;
    std::vector<std::unique_ptr<GameObject>> m_Objects;
};

} // namespace engine
