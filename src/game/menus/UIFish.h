#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/RequiredNames.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
} // namespace engine

namespace game {

class FishParts;
struct FishPartPivots;

/// One fish of the main menu's aquarium: it swims from one random point of its zone to the next, its tail
/// and fin swaying as in the arena, and a press makes it think (a bubble with an icon, for 3 seconds).
class UIFish : public engine::Component {
public:
    static const engine::TemplateName kTemplate;
    static constexpr double kThinkSeconds = 3.0;
    static constexpr float kBubbleFade = 0.2f;

    float m_SpeedMovement = 10.0f;
    engine::CanvasGroup* m_SpeechBubble = nullptr;
    std::vector<engine::GameObject*> m_SpeechIcons;
    engine::GameObject* m_MarkSelectFish = nullptr;
    engine::RectTransform* m_Parent = nullptr;
    glm::vec2 m_Target{0.0f};
    glm::vec2 m_CurrentDirection{0.0f};
    engine::Tween m_MoveTween, m_ThinkingTween1, m_ThinkingTween2;
    bool m_IsThinking = false;
    int m_IndexThinking = 0;

    /// The template's builder.
    static void Build(engine::GameObject& root);

    void Init(int id, engine::RectTransform& parent);
    void MoveRandom1();
    /// A point of the parent, relative to its centre, at which the whole fish stays inside it.
    glm::vec2 GetRandomPointOnScreen() const;
    /// A press on the fish: think, unless it is thinking already.
    void Think();
    /// Which way it faces: +1 right, -1 left.
    float Facing() const { return m_Facing; }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    struct Part {
        engine::Image* image = nullptr;
        std::optional<glm::vec2> pivot; ///< fractions of the picture, y down; none: it does not turn
        bool isFin = false;
    };
    void ShowFish(const std::string& sprite, const FishPartPivots* pivots);
    void KillTweens();

    std::shared_ptr<const FishParts> m_PartsTable;
    engine::RectTransform* m_Rect = nullptr;
    engine::Button* m_Button = nullptr;
    std::vector<Part> m_Parts;
    float m_Facing = 1.0f;
    float m_Phase = 0.0f;
};

} // namespace game
