#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class Character;
struct SkillConfigDatas;

/// A fish skill: passive, fixed by the fish a character plays, and driven only by its character's hooks
/// (start, frame, star, kill, two seconds after death). It sits on the fish model's template; its level is
/// the fish's star and its numbers come from the fish-skill table.
///
/// A skill acts only on the character it was initialised for, in the same life: a pooled or re-initialised
/// character (a respawned bot) is out of its reach, so a late call never touches a fish it no longer owns.
class BaseSkill : public engine::Component {
public:
    /// Stores the three fields. `skillConfigData` may be null (a fish without a row): the level value and
    /// the target count then read 0.
    virtual void Init(Character& character, int level, const SkillConfigDatas* skillConfigData);
    virtual void Battlecry() {}
    virtual void LastCall() {}
    virtual void UpdateSkill() {}
    virtual void Active() {}
    virtual void CollectPoint(int /*amount*/) {}
    virtual void CollectShushi(int /*amount*/) {}
    virtual void KillEnemy(int /*amount*/) {}
    virtual bool IsGoodToActive() { return false; }

    int m_Level = 0;
    engine::Ref<Character> m_Character;
    const SkillConfigDatas* m_SkillConfigDatas = nullptr;

protected:
    /// The character this skill was initialised for, while it is still that life and in play; else null.
    Character* Owner() const;
    /// The row's value for m_Level (`v`), 0 without a row.
    float LevelValue() const;
    /// The row's "TargetCount" (`T`), 0 without a row.
    int TargetCount() const;
    /// A short flash of `effectTemplate` on the owner, so the player sees the skill fire.
    void ShowEffect(const std::string& effectTemplate) const;

private:
    unsigned m_OwnerLife = 0;
};

} // namespace game
