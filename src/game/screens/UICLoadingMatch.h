#pragma once
#include <functional>
#include <string>
#include <vector>

#include "game/screens/UICanvas.h"

namespace engine {
class Text;
}

namespace game {

class UILoadingInfor;

/// Before a match: the roster, one row per fish with its flag, each opponent "loading" for a moment;
/// when every shown row is ready it starts the match and closes.
class UICLoadingMatch : public UICanvas {
public:
    static constexpr int kRows = 18; // the largest map's roster
    static constexpr double kTestSeconds = 0.5;

    engine::Text* m_TextMatching = nullptr;
    std::vector<std::string> m_Text{"Finding opponents", "Finding opponents.", "Finding opponents..",
                                    "Finding opponents..."};
    std::vector<UILoadingInfor*> m_UILoadingInfor;
    std::function<void()> OnLoadingCompleteCallback;

    static void Build(engine::GameObject& root);

    void Setup(std::function<void()> onLoadingCompleteCallBack);
    bool IsAllReady() const;
    /// The flag sprite of a country name (the flag of no country for an unknown one).
    static std::string GetCountryFlag(const std::string& country);

private:
    engine::Routine WaitAllReady();
};

} // namespace game
