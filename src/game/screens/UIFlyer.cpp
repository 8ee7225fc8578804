/*
 * Moves a pooled icon in two tweened legs. BlowUpAnFlyTo sends it to a random point near the
 * start, and its arrival there triggers FlyTo, which ends with a sound and the return to
 * SimplePool. Both legs go through Move and need a current TweenManager.
 */
#include "game/screens/UIFlyer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/platform/Random.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/UiStyle.h"
#include "game/sound/GameSound.h"
#include "game/sound/SoundNames.h"
#include "game/util/SimplePool.h"

namespace game {

const engine::TemplateName UIFlyer::kTemplate{"UI/Flyer"};

void UIFlyer::Build(engine::GameObject& root) {
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.SetAnchored({0, 0}, {0, 0}, {96, 96});
    auto& flyer = root.AddComponent<UIFlyer>();
    flyer.m_Image = &ui::AddIcon(rect, "Icon_Gold");
}

engine::RectTransform& UIFlyer::Transform() {
    // Looked up on first use and kept, as the tweens ask for it again and again.
    if (!m_Transform) m_Transform = gameObject().GetComponent<engine::RectTransform>();
    return *m_Transform;
}

void UIFlyer::SetSprite(const std::string& sp) { m_Image->sprite = sp; }

// Starts from wherever the rectangle is now. The callbacks hold a Ref instead of a bare pointer,
// so a flyer destroyed on the way is skipped, and the tween counts as alive just while the flyer
// is active.
void UIFlyer::Move(glm::vec2 to, float duration, float delay, std::function<void(UIFlyer&)> arrived) {
    engine::Ref<UIFlyer> self(this);
    engine::TweenManager::Current().Play(
        engine::Motion::Vector([self] { return self ? glm::vec3(self->Transform().PivotOnScreen(), 0) : glm::vec3(0); },
                               [self](glm::vec3 p) {
                                   if (UIFlyer* f = self.Get()) f->Transform().SetPivotOnScreen({p.x, p.y});
                               },
                               glm::vec3(to, 0)),
        duration,
        {.ease = m_EaseMove,
         .delay = delay,
         .target = &Transform(),
         .alive = [self] { return self && self->gameObject().activeInHierarchy(); },
         .onComplete =
             [self, arrived] {
                 if (UIFlyer* f = self.Get()) arrived(*f);
             }});
}

void UIFlyer::BlowUpAnFlyTo(glm::vec2 startPoint, glm::vec2 target, float duration) {
    auto& random = engine::Random::Default();
    // The burst point lies in a square around startPoint: with a range of 40, (500, 300) gives x
    // from 460 to 540 and y from 260 to 340. The flyer itself is not placed at startPoint; the
    // caller does that.
    const glm::vec2 burst = startPoint + glm::vec2(random.RangeFloat(-m_RangeBreak, m_RangeBreak),
                                                   random.RangeFloat(-m_RangeBreak, m_RangeBreak));
    // The jump takes 0.2 to 0.4 seconds. With the 1-second rest and a duration of 0.6, the whole
    // trip lasts 1.8 to 2.0.
    const float jump = 0.2f + random.RangeFloat(0.0f, 0.2f);
    if (m_RandomRotate) Transform().rotation = random.RangeFloat(0.0f, 360.0f);
    if (!engine::TweenManager::HasCurrent()) return;
    Move(burst, jump, 0.0f, [target, duration](UIFlyer& f) { f.FlyTo(target, duration, kRestSeconds); });
}

void UIFlyer::FlyTo(glm::vec2 target, float duration, float delay) {
    if (!engine::TweenManager::HasCurrent()) return;
    // Despawn comes last, since the pool may hand the object out again once it is returned.
    Move(target, duration, delay, [](UIFlyer& f) {
        GameSound::Play(Sounds::kFlyerLand);
        SimplePool::Despawn(&f.gameObject());
    });
    if (!m_RandomRotate) return;
    engine::Ref<UIFlyer> self(this);
    // The turn is a tween of its own with the same ease, delay and duration as the move, so the
    // two start and end together.
    engine::TweenManager::Current().Play(
        engine::Motion::Rotation([self] { return self ? self->Transform().rotation : 0.0f; },
                                 [self](float a) {
                                     if (UIFlyer* f = self.Get()) f->Transform().rotation = a;
                                 },
                                 engine::Random::Default().RangeFloat(0.0f, 360.0f)),
        duration, {.ease = m_EaseMove, .delay = delay, .alive = [self] { return static_cast<bool>(self); }});
}

} // namespace game
