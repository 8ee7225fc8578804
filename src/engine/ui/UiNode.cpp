/*
 * Builds UI nodes in layers: the Transform overload creates the object through the current
 * SceneManager and adds its RectTransform, and the others call down to it before setting anchors.
 * A SceneManager must therefore be current before any of them is used.
 */
#include "engine/ui/UiNode.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& CreateNode(Transform& parent, const std::string& name) {
    return SceneManager::Current().CreateGameObject(name, &parent).AddComponent<RectTransform>();
}

RectTransform& CreateNode(RectTransform& parent, const std::string& name) {
    return CreateNode(parent.transform(), name);
}

RectTransform& CreateNode(RectTransform& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                          glm::vec2 size) {
    RectTransform& rt = CreateNode(parent, name);
    rt.SetAnchored(anchor, position, size);
    return rt;
}

RectTransform& CreateStretched(RectTransform& parent, const std::string& name, glm::vec4 insets) {
    RectTransform& rt = CreateNode(parent, name);
    rt.SetStretched(insets);
    return rt;
}

} // namespace engine
