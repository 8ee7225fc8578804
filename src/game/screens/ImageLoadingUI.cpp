/*
 * Builds a row of dots and makes them swell and shrink in turn while something loads. Run fades
 * the group in and starts one endless scale tween per dot, keeping the handles in m_ScaleTween;
 * Stop fades it out and ends those tweens through KillAllTween. The tweens reach their targets
 * through Ref, so a destroyed node ends its animation instead of being written to.
 */
#include "game/screens/ImageLoadingUI.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/platform/Random.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiNode.h"
#include "game/screens/UiStyle.h"

namespace game {

namespace {
constexpr int kDots = 3;

void Fade(engine::CanvasGroup* group, float to) {
    // Without a tween manager the alpha stays as it is.
    if (!group || !engine::TweenManager::HasCurrent()) return;
    engine::Ref<engine::CanvasGroup> g(group);
    engine::TweenManager::Current().Play(engine::Motion::Alpha([g] { return g ? g->alpha : 0.0f; },
                                                               [g](float a) {
                                                                   if (engine::CanvasGroup* c = g.Get()) c->alpha = a;
                                                               },
                                                               to),
                                         0.2f, {.target = group, .alive = [g] { return static_cast<bool>(g); }});
}
} // namespace

ImageLoadingUI& ImageLoadingUI::Build(engine::RectTransform& node) {
    auto& dots = node.gameObject().AddComponent<ImageLoadingUI>();
    dots.m_CanvasGroup = &node.gameObject().AddComponent<engine::CanvasGroup>();
    const float size = node.sizeDelta.y * 0.4f;
    for (int i = 0; i < kDots; ++i) {
        // Centres the dots on the node: a height of 100 gives a size of 40 and x offsets of -88, 0
        // and 88.
        engine::RectTransform& dot = engine::CreateNode(node, fmt::format("Dot{}", i), {0.5f, 0.5f},
                                                        {(static_cast<float>(i) - 1) * size * 2.2f, 0}, {size, size});
        dot.gameObject().AddComponent<engine::Image>("UI_Circle", ui::kSoftText).raycastTarget = false;
        dots.m_ImageNote.push_back(&dot);
    }
    return dots;
}

void ImageLoadingUI::Run() {
    Fade(m_CanvasGroup, 1.0f);
    // Clears the earlier pulse first; a second Run would otherwise leave two endless tweens on
    // each dot. It also brings every dot back to scale 1, where the new pulse begins.
    KillAllTween();
    if (m_ImageNote.empty() || !engine::TweenManager::HasCurrent()) return;
    const int count = static_cast<int>(m_ImageNote.size());
    const int s = engine::Random::Default().RangeInt(0, count);
    for (int i = 0; i < count; ++i) {
        // The pulse starts at a random dot and wraps round: s = 2 gives the order 2, 0, 1 with
        // delays of 0, 0.1 and 0.2 s.
        engine::RectTransform* dot = m_ImageNote[static_cast<std::size_t>((s + i) % count)];
        engine::Ref<engine::RectTransform> d(dot);
        m_ScaleTween.push_back(engine::TweenManager::Current().Play(
            engine::Motion::Vector([d] { return d ? glm::vec3(d->localScale, 1.0f) : glm::vec3(1.0f); },
                                   [d](glm::vec3 v) {
                                       if (engine::RectTransform* r = d.Get()) r->localScale = {v.x, v.y};
                                   },
                                   glm::vec3(2.0f)),
            0.5f, {.delay = 0.1 * i, .loops = -1, .loopType = engine::LoopType::Yoyo, .target = dot, .alive = [d] {
                       return static_cast<bool>(d);
                   }}));
    }
}

// The fade is not kept in m_ScaleTween, so it plays on while the pulse ends at once.
void ImageLoadingUI::Stop() {
    Fade(m_CanvasGroup, 0.0f);
    KillAllTween();
}

void ImageLoadingUI::KillAllTween() {
    if (engine::TweenManager::HasCurrent())
        for (const engine::Tween& t : m_ScaleTween) engine::TweenManager::Current().Kill(t);
    // A killed tween leaves its dot at whatever size it had reached, so the scale is put back by
    // hand.
    for (engine::RectTransform* dot : m_ImageNote) dot->localScale = glm::vec2(1.0f);
    m_ScaleTween.clear();
}

} // namespace game
