#pragma once

namespace game {

// The fish or weapon m_IDOutput is unlocked by owning m_IDInput1 and m_IDInput2 (one tier below it).
struct Recipe {
    int m_IDOutput = 0;
    int m_IDInput1 = 0;
    int m_IDInput2 = 0;
};

} // namespace game
