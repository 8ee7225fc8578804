#pragma once
#include <functional>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Renderer.h"
#include "engine/ui/ScreenWidget.h"

namespace engine {

/// A screen button drawn as one sprite. A pointer that goes down on it presses it (the button then
/// follows that pointer alone, by id); lifting that pointer, wherever it is, releases it. Each press
/// calls onPointerDown once and onPointerUp once, also for a tap within one frame; a button hidden while
/// pressed is released. Callbacks may be empty.
class Button : public ScreenWidget {
public:
    enum class Shape { Circle, Rect };

    std::string sprite;
    Shape shape = Shape::Circle;
    /// Centre of the button (see ScreenWidget for anchors and offsets) and its size in reference pixels.
    glm::vec2 anchor{0.5f, 0.5f};
    glm::vec2 offset{0.0f};
    glm::vec2 size{200.0f, 200.0f};

    std::function<void()> onPointerDown;
    std::function<void()> onPointerUp;

    float Opacity() const { return m_Opacity; }
    void SetOpacity(float opacity); ///< clamped to [0, 1]

    bool IsPressed() const { return m_PointerId.has_value(); }
    /// The button's bounds and whether `point` hits its shape, in pixels of the target.
    ScreenRect Rect() const;
    bool Contains(glm::vec2 point) const;

protected:
    void Update() override;
    void OnDisable() override;
    void Draw(Renderer& renderer) override;

private:
    void Release();

    std::optional<int> m_PointerId;
    float m_Opacity = 1.0f;
};

} // namespace engine
