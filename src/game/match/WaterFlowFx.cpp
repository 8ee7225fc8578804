/*
 * Scrolls a sprite's texture sideways and brightens it for a moment at random intervals. Awake
 * finds the sprite and stores its alpha, OnEnable draws the first waiting time, and Update moves
 * the offset and counts that time down. When it runs out, Show plays an alpha tween that starts
 * and ends at the stored value.
 */
#include "game/match/WaterFlowFx.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"

namespace game {

namespace {
float NextInterval() { return engine::Random::Default().RangeFloat(6.0f, 12.0f); }
constexpr float kFlourishSeconds = 1.2f;
constexpr float kFlourishBoost = 2.2f;
} // namespace

void WaterFlowFx::Awake() {
    if (!m_Spriter) m_Spriter = gameObject().GetComponent<engine::SpriteRenderer>();
    if (m_Spriter) m_BaseAlpha = m_Spriter->color.a;
}

void WaterFlowFx::OnEnable() { m_WaterFxIntervalTime = NextInterval(); }

void WaterFlowFx::Update() {
    // The offset follows the running time itself; adding the running time every frame would make the
    // flow speed up for as long as the app runs.
    m_Offset = static_cast<float>(m_WaterFlowSpeed / 10.0 * engine::Time::realtimeSinceStartup);
    if (m_Spriter) m_Spriter->uvOffset = {m_Offset, 0.0f};
    m_WaterFxIntervalTime -= engine::Time::deltaTime;
    if (m_WaterFxIntervalTime <= 0) {
        Show();
        m_WaterFxIntervalTime = NextInterval();
    }
}

void WaterFlowFx::Show() {
    if (!m_Spriter || !engine::TweenManager::HasCurrent()) return;
    auto& tweens = engine::TweenManager::Current();
    // Stops a flourish still running, so that two tweens never write the same alpha.
    tweens.Kill(m_Flourish);
    engine::SpriteRenderer* sprite = m_Spriter;
    // The stored alpha is used, not the current one, so a flourish cut short can't raise the level
    // for the next.
    const float base = m_BaseAlpha;
    auto life = std::weak_ptr<void>(Lifetime());
    engine::TweenOptions options;
    options.ease = engine::Ease::InOutSine;
    // Two Yoyo loops go up and back down, each taking half of kFlourishSeconds: 0.6 seconds either
    // way.
    options.loops = 2;
    options.loopType = engine::LoopType::Yoyo;
    options.alive = [life] { return !life.expired(); };
    options.onComplete = [sprite, base] { sprite->color.a = base; };
    // The peak is capped at full opacity: a base of 0.3 rises to 0.66, a base of 0.5 stops at 1.
    m_Flourish = tweens.Play(engine::Motion::Alpha([sprite] { return sprite->color.a; },
                                                   [sprite](float a) { sprite->color.a = a; },
                                                   std::min(1.0f, base * kFlourishBoost)),
                             kFlourishSeconds / 2, options);
}

} // namespace game
