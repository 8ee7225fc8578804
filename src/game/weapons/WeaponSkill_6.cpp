/*
 * Runs a timed ring of blades round the fish. Active restarts a single coroutine, which spawns the
 * spikes, hangs them on the weapon's tip, grows them with a tween and waits before Inactive sends
 * them back to the pool. m_Spikes lists the blades to be taken back, as references that are
 * checked before use.
 */
#include "game/weapons/WeaponSkill_6.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "game/characters/Character.h"
#include "game/util/SimplePool.h"
#include "game/weapons/Spike.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponSkillTemplates.h"

namespace game {

void WeaponSkill_6::Init(Weapon& weapon, int level, const SkillConfigDatas* skillConfigData) {
    WeaponBaseSkill::Init(weapon, level, skillConfigData);
    m_SpikeCount = 6; // the level value plays no part
}

float WeaponSkill_6::RingScale() const {
    const Weapon* w = m_Weapon.Get();
    // Star 3 gives 1.25 + 0.5 × 2 = 2.25; without a weapon star 1 is assumed.
    return 1.25f + 0.5f * static_cast<float>((w ? w->m_Star : 1) - 1);
}

void WeaponSkill_6::Active() {
    // A wait left from an earlier press would call Inactive too soon and take the new ring with
    // it.
    StopRoutine(m_coActiveSkill);
    m_coActiveSkill = StartRoutine(ActiveSkill());
}

engine::Routine WeaponSkill_6::ActiveSkill() {
    Weapon* w = m_Weapon.Get();
    const Character* owner = w ? w->m_Charater.Get() : nullptr;
    if (!owner) co_return;
    const int n = static_cast<int>(m_SpikeCount);
    const float scale = RingScale();
    const std::optional<std::string> sprite = w->GetCurrentSprite();
    for (int i = 1; i <= n; ++i) {
        Spike* spike = SimplePool::Spawn<Spike>(m_Spike, owner->transform().position(), owner->GetRotation());
        // If the pool gives nothing, the spikes already placed still serve their full time.
        if (!spike) break;
        engine::Transform& t = spike->transform();
        t.SetParent(w->m_ShootPoint, true);
        spike->Init(-1, *w);
        // The parent is the tip, but the ring's centre has to be the fish, so the position is set
        // again after parenting.
        t.SetPosition(owner->transform().position());
        // Dividing by n + 1 leaves one sector free: six spikes stand 360 / 7, about 51.4, degrees
        // apart, from 51.4 to 308.6.
        t.SetLocalRotation(glm::angleAxis(glm::radians(360.0f / static_cast<float>(n + 1) * static_cast<float>(i)),
                                          glm::vec3(0, 0, 1)));
        t.SetLocalScale(glm::vec3(0.0f));
        // The tween works on the spike's transform by reference, so `alive` must turn false once
        // the spike is gone or inactive; otherwise it could go on scaling a pooled blade.
        engine::TweenManager::Current().Play(
            engine::Motion::Vector([&t] { return t.localScale(); }, [&t](glm::vec3 s) { t.SetLocalScale(s); },
                                   glm::vec3(scale)),
            kGrowSeconds,
            {.ease = engine::Ease::OutBack, .target = &t, .alive = [ref = engine::Ref<Spike>(spike)] {
                 const Spike* s = ref.Get();
                 return s && s->gameObject().activeInHierarchy();
             }});
        if (sprite) spike->SetSprite(*sprite);
        m_Spikes.emplace_back(spike);
    }
    co_await engine::WaitSeconds{kRingSeconds};
    Inactive();
}

void WeaponSkill_6::Inactive() {
    // Straight back to the pool: a shrinking spike that still cut would outlast the ring.
    for (auto& ref : m_Spikes)
        if (Spike* spike = ref.Get()) spike->DesSpawn();
    m_Spikes.clear();
}

WeaponBaseSkill::Reach WeaponSkill_6::GetReach() const {
    const Weapon* w = m_Weapon.Get();
    if (!w) return {};
    // The tip's world scale brings in the size the ring inherits: at star 1 and a tip scale of 1.2
    // it is 3.2 × 1.25 × 1.2 = 4.8.
    return {kSpikeLength * RingScale() * w->m_ShootPoint->lossyScale().x, 180.0f};
}

} // namespace game
