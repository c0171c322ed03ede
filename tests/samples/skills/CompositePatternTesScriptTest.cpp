/*
 * Tests the driver component that keeps a list of skills and a current one. CounterAttack makes
 * the head of the list current, clears it, adds the entries at positions 2, 3 and 4 as its
 * children and uses it, while the single selections make their own entry current and use it at
 * once. The space bar uses the current skill again. The tests run this with sequences, parallel
 * groups, leaves, null and short lists at the head, and check the log, the children and the
 * current skill after each failure.
 */
#include "samples/skills/CompositePatternTesScript.h"

#include <algorithm>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "samples/common/SampleErrors.h"
#include "samples/skills/LeafSkills.h"
#include "samples/skills/ParallelSkills.h"
#include "samples/skills/SequenceSkills.h"
#include "tests/samples/skills/RecordingSkill.h"
#include "tests/testkit/EngineTest.h"

namespace crag::samples {
namespace {

class CompositeDriverTest : public crag::testing::EngineTest {
 protected:
  CompositePatternTesScript* MakeDriver(std::vector<SkillPtr> skills) {
    auto* driver = world().CreateGameObject("Skills")->AddComponent<CompositePatternTesScript>();
    // The list is set before the first frame, so the component has its skills when that frame
    // runs.
    driver->skills = std::move(skills);
    Frames(1);
    return driver;
  }
  void PressSpace() {
    world().System<engine::InputSystem>().InjectKey(engine::KeyCode::Space, true);
    Frames(1);
    // Releasing the key and running a frame lets a later call count as a new press.
    world().System<engine::InputSystem>().InjectKey(engine::KeyCode::Space, false);
    Frames(1);
  }
  std::vector<std::string> TakeTexts() {
    std::vector<std::string> texts;
    for (const engine::LogLine& line : log().Lines()) texts.push_back(line.text);
    log().Clear();
    return texts;
  }
  // Positions matter here: the given head is at 0, Burn at 1, Heal at 2, Shield at 3 and
  // MeleeAttack at 4. The driver picks its skills by these indexes, so reordering the list changes
  // what the actions use.
  std::vector<SkillPtr> FiveWith(SkillPtr head) {
    return {std::move(head), std::make_shared<Burn>(), std::make_shared<Heal>(), std::make_shared<Shield>(),
            std::make_shared<MeleeAttack>()};
  }
  const std::vector<std::string> combination = {"Heal Skill Used", "Shield used", "Melee Attack"};
};

TEST_F(CompositeDriverTest, TheSpaceBarDoesNothingBeforeASkillIsCurrent) {
  MakeDriver(FiveWith(std::make_shared<SequenceSkills>()));
  PressSpace();
  EXPECT_TRUE(log().Lines().empty());
}

TEST_F(CompositeDriverTest, ACounterAttackWithASequenceUsesTheCombinationInOrderAndTheSpaceBarRepeatsIt) {
  auto sequence = std::make_shared<SequenceSkills>();
  CompositePatternTesScript* driver = MakeDriver(FiveWith(sequence));
  driver->CounterAttack();
  EXPECT_EQ(TakeTexts(), combination);
  PressSpace();
  EXPECT_EQ(TakeTexts(), combination);
  driver->CounterAttack();
  // After two counter-attacks the sequence has 3 children and not 6, because each attack clears it
  // before adding.
  EXPECT_EQ(sequence->children().Count(), 3u);
  EXPECT_EQ(driver->currentSkill(), sequence);
}

TEST_F(CompositeDriverTest, ASelectionMakesItsEntryCurrentUntilTheNextOne) {
  CompositePatternTesScript* driver = MakeDriver(FiveWith(std::make_shared<SequenceSkills>()));
  driver->Shield();
  PressSpace();
  // The first line comes from the selection itself and the second from the key press.
  EXPECT_EQ(TakeTexts(), (std::vector<std::string>{"Shield used", "Shield used"}));
  driver->Heal();
  driver->MeleeAttack();
  PressSpace();
  // Heal is used once when selected. MeleeAttack then replaces it as current, so the press repeats
  // the melee line.
  EXPECT_EQ(TakeTexts(), (std::vector<std::string>{"Heal Skill Used", "Melee Attack", "Melee Attack"}));
}

TEST_F(CompositeDriverTest, ACounterAttackWithAParallelGroupUsesEachOnceAndIgnoresTheSpaceBarUntilItEnds) {
  auto journal = std::make_shared<testing::Journal>();
  auto gate = std::make_shared<testing::Gate>();
  auto parallel = std::make_shared<ParallelSkills>();
  // Position 1 is null on purpose: the counter-attack does not touch that entry. The three
  // recording skills share one gate, which holds them in their workers so that the group is still
  // running when space is pressed.
  CompositePatternTesScript* driver = MakeDriver({parallel, nullptr,
                                                  std::make_shared<testing::RecordingSkill>("heal", journal, gate),
                                                  std::make_shared<testing::RecordingSkill>("shield", journal, gate),
                                                  std::make_shared<testing::RecordingSkill>("melee", journal, gate)});
  driver->CounterAttack();
  ASSERT_TRUE(parallel->isRunning());
  // Pressed while the run is held open. If this started a second run, the journal would hold six
  // names after the gate opens instead of three.
  PressSpace();
  gate->Open();
  ASSERT_TRUE(testing::FramesUntil(world(), [&] { return !parallel->isRunning(); }));
  std::vector<std::string> names = journal->Names();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"heal", "melee", "shield"}));
  PressSpace();
  // The gate is open by now, so this press starts a full second run and brings the total from 3 to
  // 6 names.
  ASSERT_TRUE(testing::FramesUntil(world(), [&] { return !parallel->isRunning() && journal->Names().size() == 6; }));
  EXPECT_EQ(journal->Names().size(), 6u);
}

// Short lists stop the counter-attack at the first missing entry, with the earlier steps in effect.
struct ShortListRow {
  // How many entries of the five-skill list are kept, how many children the group has after the
  // failure, and the lines the space bar then writes.
  std::size_t entries;
  std::size_t childrenAfter;
  std::vector<std::string> spaceWrites;
};

class CompositeDriverShortListTest : public CompositeDriverTest, public ::testing::WithParamInterface<ShortListRow> {};

TEST_P(CompositeDriverShortListTest, CounterAttackFailsAtTheMissingEntryAndTheSpaceBarUsesWhatWasBuilt) {
  auto sequence = std::make_shared<SequenceSkills>();
  std::vector<SkillPtr> skills = FiveWith(sequence);
  skills.resize(GetParam().entries);
  CompositePatternTesScript* driver = MakeDriver(skills);
  EXPECT_THROW(driver->CounterAttack(), IndexOutOfRangeError);
  // The exception comes while the children are being added, before the group is used, so nothing
  // has been written yet.
  EXPECT_TRUE(TakeTexts().empty());
  EXPECT_EQ(sequence->children().Count(), GetParam().childrenAfter);
  // The sequence became current before the failing step, so the press uses it with the children it
  // did get.
  PressSpace();
  EXPECT_EQ(TakeTexts(), GetParam().spaceWrites);
}

// With 3 entries, positions 0 to 2 exist: Heal is added, position 3 is missing, and one child
// remains. With 1 or 2 entries the first lookup, position 2, already fails and the group stays
// empty.
INSTANTIATE_TEST_SUITE_P(Lists, CompositeDriverShortListTest,
                         ::testing::Values(ShortListRow{1, 0, {}}, ShortListRow{2, 0, {}},
                                           ShortListRow{3, 1, {"Heal Skill Used"}},
                                           ShortListRow{4, 2, {"Heal Skill Used", "Shield used"}}));

TEST_F(CompositeDriverTest, AnEmptyListFailsAndLeavesNothingCurrent) {
  CompositePatternTesScript* driver = MakeDriver({});
  EXPECT_THROW(driver->CounterAttack(), IndexOutOfRangeError);
  EXPECT_EQ(driver->currentSkill(), nullptr);
}

TEST_F(CompositeDriverTest, ALeafOrNothingAtTheHeadFailsTheClearStep) {
  CompositePatternTesScript* driver = MakeDriver(FiveWith(std::make_shared<Fireball>()));
  // The leaf is made current before it refuses to be cleared, which is why the following press
  // still uses Fireball.
  EXPECT_THROW(driver->CounterAttack(), NotImplementedError);
  PressSpace();
  EXPECT_EQ(TakeTexts(), std::vector<std::string>{"Fireball used"});

  // A second driver now lives in the same world as the first. No key is pressed after this point,
  // so the first one stays quiet.
  CompositePatternTesScript* empty = MakeDriver(FiveWith(nullptr));
  EXPECT_THROW(empty->CounterAttack(), NullReferenceError);
  EXPECT_EQ(empty->currentSkill(), nullptr);
}

TEST_F(CompositeDriverTest, GetSkillRefusesPositionsOutsideTheList) {
  CompositePatternTesScript* driver = MakeDriver(FiveWith(std::make_shared<SequenceSkills>()));
  // Five entries make 0 to 4 the valid range. The tests try one position past each end and the
  // last valid one.
  EXPECT_THROW((void)driver->GetSkill(5), IndexOutOfRangeError);
  EXPECT_THROW((void)driver->GetSkill(-1), IndexOutOfRangeError);
  EXPECT_NE(driver->GetSkill(4), nullptr);
}

TEST_F(CompositeDriverTest, AFailureUnderTheSpaceBarIsLoggedOnceAndTheFrameGoesOn) {
  auto sequence = std::make_shared<SequenceSkills>();
  CompositePatternTesScript* driver = MakeDriver(FiveWith(sequence));
  driver->CounterAttack();
  // Appends null as a fourth child. The press writes the three skill lines, then fails at the
  // null, and the failure ends up as a single error line instead of leaving the frame.
  sequence->Add(nullptr);
  log().Clear();
  PressSpace();
  EXPECT_EQ(log().Count(engine::LogLevel::Info), 3);
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 1);
}

}  // namespace
}  // namespace crag::samples
