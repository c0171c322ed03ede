#pragma once
// The five single skills. Each writes its one line to the engine log when used, holds no state (so it may run
// on several worker threads at once) and refuses children with the not-implemented error.

#include "samples/skills/ISkill.h"

namespace crag::samples {

class Burn final : public ISkill {
 public:
  Burn() = default;
  void Use() override;
  void Add(std::shared_ptr<ISkill> skill) override;
  void Remove(const std::shared_ptr<ISkill>& skill) override;
  void Clear() override;
};

class Fireball final : public ISkill {
 public:
  Fireball() = default;
  void Use() override;
  void Add(std::shared_ptr<ISkill> skill) override;
  void Remove(const std::shared_ptr<ISkill>& skill) override;
  void Clear() override;
};

class Heal final : public ISkill {
 public:
  Heal() = default;
  void Use() override;
  void Add(std::shared_ptr<ISkill> skill) override;
  void Remove(const std::shared_ptr<ISkill>& skill) override;
  void Clear() override;
};

class MeleeAttack final : public ISkill {
 public:
  MeleeAttack() = default;
  void Use() override;
  void Add(std::shared_ptr<ISkill> skill) override;
  void Remove(const std::shared_ptr<ISkill>& skill) override;
  void Clear() override;
};

class Shield final : public ISkill {
 public:
  Shield() = default;
  void Use() override;
  void Add(std::shared_ptr<ISkill> skill) override;
  void Remove(const std::shared_ptr<ISkill>& skill) override;
  void Clear() override;
};

}  // namespace crag::samples
