/*
 * Gives the leaves of the skill tree their behaviour: Use logs a constant line, and the three
 * child operations all end in one shared throw. None of them overrides IsOrContains, so a leaf
 * matches only itself and ends a group's containment search.
 */
#include "samples/skills/LeafSkills.h"

#include "engine/log/Log.h"
#include "samples/common/SampleErrors.h"

namespace crag::samples {
namespace {

[[noreturn]] void RefuseChildren() { throw NotImplementedError(); }

}  // namespace

void Burn::Use() { engine::Log::Info("Burn damage applied"); }
void Burn::Add(std::shared_ptr<ISkill> /*skill*/) { RefuseChildren(); }
void Burn::Remove(const std::shared_ptr<ISkill>& /*skill*/) { RefuseChildren(); }
// Throws even though a leaf has nothing to clear, so a leaf at entry 0 of the driver's list stops
// CounterAttack here, after it has already become the current skill.
void Burn::Clear() { RefuseChildren(); }

void Fireball::Use() { engine::Log::Info("Fireball used"); }
void Fireball::Add(std::shared_ptr<ISkill> /*skill*/) { RefuseChildren(); }
void Fireball::Remove(const std::shared_ptr<ISkill>& /*skill*/) { RefuseChildren(); }
void Fireball::Clear() { RefuseChildren(); }

void Heal::Use() { engine::Log::Info("Heal Skill Used"); }
void Heal::Add(std::shared_ptr<ISkill> /*skill*/) { RefuseChildren(); }
void Heal::Remove(const std::shared_ptr<ISkill>& /*skill*/) { RefuseChildren(); }
void Heal::Clear() { RefuseChildren(); }

void MeleeAttack::Use() { engine::Log::Info("Melee Attack"); }
void MeleeAttack::Add(std::shared_ptr<ISkill> /*skill*/) { RefuseChildren(); }
void MeleeAttack::Remove(const std::shared_ptr<ISkill>& /*skill*/) { RefuseChildren(); }
void MeleeAttack::Clear() { RefuseChildren(); }

void Shield::Use() { engine::Log::Info("Shield used"); }
void Shield::Add(std::shared_ptr<ISkill> /*skill*/) { RefuseChildren(); }
void Shield::Remove(const std::shared_ptr<ISkill>& /*skill*/) { RefuseChildren(); }
void Shield::Clear() { RefuseChildren(); }

}  // namespace crag::samples
