#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace game {

/// One row of a score table: a name and a number.
class UIRank : public engine::Component {
public:
    engine::Text* m_FishName = nullptr;
    engine::Text* m_Score = nullptr;

    void UpdateInfo(const std::string& name, int score);
};

} // namespace game
