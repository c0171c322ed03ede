/*
 * Runs the same two checks over the five leaf skills: using one writes a single fixed information
 * line, and the child operations throw without harming it. Each row supplies a factory, so a test
 * gets its own leaf, and the fixture's log capture collects what it writes.
 */
#include "samples/skills/LeafSkills.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "samples/common/SampleErrors.h"
#include "samples/skills/ParallelSkills.h"
#include "samples/skills/SequenceSkills.h"

namespace crag::samples {
namespace {

struct LeafRow {
  std::function<SkillPtr()> make;
  const char* text;
};

class LeafSkillTest : public ::testing::TestWithParam<LeafRow> {
 protected:
  engine::LogCapture log;
};

TEST_P(LeafSkillTest, UseWritesItsOneInformationLineEachTime) {
  SkillPtr leaf = GetParam().make();
  leaf->Use();
  leaf->Use();
  // Fatal on purpose, since the loop below would pass without checking anything if the log were
  // empty.
  ASSERT_EQ(log.Lines().size(), 2u);
  for (const engine::LogLine& line : log.Lines()) {
    EXPECT_EQ(line.level, engine::LogLevel::Info);
    EXPECT_EQ(line.text, GetParam().text);
    EXPECT_TRUE(line.context.empty());
  }
}

TEST_P(LeafSkillTest, ChildOperationsFailAsNotImplementedForAnyArgumentAndTheLeafStaysUsable) {
  SkillPtr leaf = GetParam().make();
  // Covers a leaf, a group, the skill itself and null, to show that the refusal does not depend on
  // the argument.
  const SkillPtr arguments[] = {std::make_shared<Shield>(), std::make_shared<SequenceSkills>(), leaf, nullptr};
  for (const SkillPtr& argument : arguments) {
    // Clear takes no argument and is simply repeated with each one, giving 4 times 3, or 12
    // refused calls.
    const std::function<void()> calls[] = {[&] { leaf->Add(argument); }, [&] { leaf->Remove(argument); },
                                           [&] { leaf->Clear(); }};
    for (const auto& call : calls) {
      try {
        call();
        ADD_FAILURE() << "a leaf accepted a child operation";
      } catch (const NotImplementedError& error) {
        EXPECT_STREQ(error.what(), "The method or operation is not implemented.");
      }
    }
  }
  // Refused calls leave no line behind, so the count of 1 below belongs to the Use that follows.
  EXPECT_TRUE(log.Lines().empty());
  leaf->Use();
  EXPECT_EQ(log.Count(engine::LogLevel::Info, GetParam().text), 1);
}

// The expected texts are compared exactly, including capitals, which differ between "Heal Skill
// Used" and "Shield used".
INSTANTIATE_TEST_SUITE_P(
    Leaves, LeafSkillTest,
    ::testing::Values(LeafRow{[] { return std::make_shared<Burn>(); }, "Burn damage applied"},
                      LeafRow{[] { return std::make_shared<Fireball>(); }, "Fireball used"},
                      LeafRow{[] { return std::make_shared<Heal>(); }, "Heal Skill Used"},
                      LeafRow{[] { return std::make_shared<MeleeAttack>(); }, "Melee Attack"},
                      LeafRow{[] { return std::make_shared<Shield>(); }, "Shield used"}));

}  // namespace
}  // namespace crag::samples
