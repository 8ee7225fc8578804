#pragma once
#include <functional>
#include <string>

#include "engine/ui/Selectable.h"

namespace engine {

class Image;

/// A pressable widget. A click is a press and a release on the button by the same pointer; a pointer that
/// leaves the button while down cancels the click, even if it comes back. `onPointerDown`/`onPointerUp`
/// report every press and its end (a held button: the dash), whatever happens to the click.
///
/// The look follows the state: pressed, the node scales to `pressedScale` and `targetGraphic` shows
/// `pressedSprite` (when set: the same shape without its bottom edge); not interactable, it is drawn at
/// half saturation and `disabledAlpha`.
class Button : public Selectable {
public:
    std::function<void()> onClick;
    std::function<void()> onPointerDown;
    std::function<void()> onPointerUp;

    Image* targetGraphic = nullptr; ///< defaults to the Image on the same node
    std::string pressedSprite;
    float pressedScale = 0.95f;
    float disabledAlpha = 0.6f;
    /// Played (by name, through the current audio) on every click; empty: none.
    std::string clickSound;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerMove(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;

private:
    void ApplyLook();

    bool m_Canceled = false;
    std::string m_NormalSprite;
};

} // namespace engine
