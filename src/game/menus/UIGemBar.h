#pragma once
#include "engine/core/Component.h"

namespace engine {
class RectTransform;
class Text;
} // namespace engine

namespace game {

/// The gem counter of the menu screens: the profile's gems, refreshed on every "UpdateResource".
class UIGemBar : public engine::Component {
public:
    engine::Text* m_TextAmount = nullptr;

    /// A pill with the gem icon and the number, filling `node`.
    static UIGemBar& Build(engine::RectTransform& node);
    void UpdateGemBar();

protected:
    void Awake() override;
    void OnEnable() override { UpdateGemBar(); }
};

} // namespace game
