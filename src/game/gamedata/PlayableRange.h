#pragma once
// The ranges of the numbers in the tables that the game can play. Loading refuses any number outside
// them, at its place, so the data check and the normal start refuse it alike. Generous on purpose:
// they keep out typing mistakes and values that would overflow, loop or vanish, not balance choices.

namespace game::playable {

inline constexpr int kMaxId = 999;               // fish, weapon, map, item and skill ids
inline constexpr int kMaxTextId = 99999;         // ids of texts in data/Texts
inline constexpr int kMaxLevel = 1000;           // rows of the level tables
inline constexpr int kMaxCost = 100000000;       // prices in gold, gems or ad views; amounts granted
inline constexpr int kMaxCount = 1000000;        // sushi to grow, skulls to pass, quest targets, skill counts
inline constexpr int kMaxParticipants = 20;      // fish in one match, the player included
inline constexpr float kMaxRate = 10.0f;         // upgrade rates: speed and mana grow by up to 30 x the rate
inline constexpr float kMaxSizeStep = 10.0f;     // growth of a fish per size level
inline constexpr float kMaxSkillValue = 1000.0f; // seconds, per cents, counts and scales of the skills
inline constexpr int kMaxRefillSeconds = 604800; // the period of a timed refill: a week

} // namespace game::playable
