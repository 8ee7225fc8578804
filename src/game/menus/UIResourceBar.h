#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/gamedata/GameTypes.h"
#include "game/menus/CounterPill.h"

namespace engine {
class Text;
}

namespace game {

/// A resource counter of the menu screens: the profile's amount of one kind, shown each time the counter
/// becomes active and on every "UpdateResource". UIGoldBar and UIGemBar are its two kinds.
class UIResourceBar : public engine::Component {
public:
    engine::Text* m_TextAmount = nullptr;

    void UpdateAmount();

protected:
    explicit UIResourceBar(ItemType type) : m_Type(type) {}

    /// A pill with `icon` and the number, filling `node`, counted by a new `Bar`.
    template <class Bar>
    static Bar& Build(engine::RectTransform& node, const std::string& icon) {
        engine::Text& amount = BuildCounterPill(node, icon);
        auto& bar = node.gameObject().AddComponent<Bar>();
        bar.m_TextAmount = &amount;
        return bar;
    }

    void Awake() override;
    void OnEnable() override { UpdateAmount(); }

private:
    ItemType m_Type;
};

/// The gold counter.
class UIGoldBar : public UIResourceBar {
public:
    UIGoldBar() : UIResourceBar(ItemType::GOLD) {}
    static UIGoldBar& Build(engine::RectTransform& node);
    void UpdateGoldBar() { UpdateAmount(); }
};

/// The gem counter.
class UIGemBar : public UIResourceBar {
public:
    UIGemBar() : UIResourceBar(ItemType::GEM) {}
    static UIGemBar& Build(engine::RectTransform& node);
    void UpdateGemBar() { UpdateAmount(); }
};

} // namespace game
