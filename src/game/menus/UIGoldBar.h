#pragma once
#include "engine/core/Component.h"

namespace engine {
class RectTransform;
class Text;
} // namespace engine

namespace game {

/// The gold counter of the menu screens: the profile's gold, refreshed on every "UpdateResource".
class UIGoldBar : public engine::Component {
public:
    engine::Text* m_TextAmount = nullptr;

    /// A pill with the gold icon and the number, filling `node`.
    static UIGoldBar& Build(engine::RectTransform& node);
    void UpdateGoldBar();

protected:
    void Awake() override;
    void OnEnable() override { UpdateGoldBar(); }
};

} // namespace game
