#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "game/gamedata/CharacterInfor.h"

namespace game {

/// The names and countries bots are given (the scene's name table).
class RandomCharacterInfor : public engine::Component {
public:
    std::vector<CharacterInfor> m_Datas;

    /// A uniformly random entry of m_Datas; the default entry when the table is empty.
    CharacterInfor CreateRandom() const;

protected:
    void Awake() override;
};

} // namespace game
