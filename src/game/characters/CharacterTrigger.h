#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class Character;

/// The contact trigger of a fish model: routes food that touches the hit box to the character
/// ("Star", "Shushi", "Gold"); weapons find the character they hit through it.
class CharacterTrigger : public engine::Component {
public:
    static constexpr const char* kStarTag = "Star";
    static constexpr const char* kShushiTag = "Shushi";
    static constexpr const char* kGoldTag = "Gold";

    void Init(Character& character);

    engine::Ref<Character> m_Character;

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace game
