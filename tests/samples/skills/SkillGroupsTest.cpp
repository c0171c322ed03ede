// The child list both groups share, the refusal of a group that would hold itself, and the sequence's walk.

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "samples/common/SampleErrors.h"
#include "samples/skills/LeafSkills.h"
#include "samples/skills/ParallelSkills.h"
#include "samples/skills/SequenceSkills.h"
#include "tests/testkit/EngineTest.h"

namespace crag::samples {
namespace {

// Each typed test below is compiled and run once per type in GroupTypes, with TypeParam as the
// group under test, so a rule checked here binds both kinds. A new group kind joins by being added
// to that list, as long as it offers Clear, Add, Remove and children().
template <class Group>
class SkillGroupListTest : public crag::testing::EngineTest {};

using GroupTypes = ::testing::Types<SequenceSkills, ParallelSkills>;
TYPED_TEST_SUITE(SkillGroupListTest, GroupTypes);

// A missing list is not the same as an empty one: until Clear has run, Exists() is false and both
// Add and Remove throw. This is why the other tests call Clear before they add anything.
TYPED_TEST(SkillGroupListTest, AddAndRemoveFailUntilTheFirstClearCreatesTheList) {
  auto group = std::make_shared<TypeParam>();
  SkillPtr heal = std::make_shared<Heal>();
  EXPECT_THROW(group->Add(heal), NullReferenceError);
  EXPECT_THROW(group->Remove(heal), NullReferenceError);
  EXPECT_FALSE(group->children().Exists());
  group->Clear();
  EXPECT_TRUE(group->children().Exists());
  EXPECT_EQ(group->children().Count(), 0u);
}

// Entries are matched by pointer, and null counts as an ordinary entry. The list goes from [a, a,
// null] to [a, null] when a is removed once, stays so for twin, and becomes [a] when null is
// removed.
TYPED_TEST(SkillGroupListTest, RemoveTakesOutTheFirstIdenticalEntryOnly) {
  auto group = std::make_shared<TypeParam>();
  group->Clear();
  SkillPtr a = std::make_shared<Heal>();
  SkillPtr twin = std::make_shared<Heal>();
  group->Add(a);
  group->Add(a);
  group->Add(nullptr);
  group->Remove(a);
  group->Remove(twin);  // an equal-looking skill that is not a child: nothing happens
  const std::vector<SkillPtr> children = group->children().Snapshot();
  // ASSERT rather than EXPECT, because the two index reads below would run past the end of a
  // shorter list.
  ASSERT_EQ(children.size(), 2u);
  EXPECT_EQ(children[0], a);
  EXPECT_EQ(children[1], nullptr);
  group->Remove(nullptr);
  EXPECT_EQ(group->children().Snapshot(), std::vector<SkillPtr>{a});
  group->Clear();
  EXPECT_EQ(group->children().Count(), 0u);
}

// Each row builds a chain of groups and returns the add that would close a loop.
struct CycleRow {
  // Becomes the last part of the test's name, so it must be unique among the rows and hold only
  // letters, digits and underscores.
  const char* name;
  // Works in two stages: the outer call builds the groups and puts them in keep, the returned call
  // makes the one forbidden Add. The test needs the gap between them to count the children.
  std::function<std::function<void()>(std::vector<SkillPtr>& keep)> build;
};

// Tries the sequence first and takes anything else for a ParallelSkills without a check, so keep
// may hold only these two kinds. A third kind in a row would need its own branch here.
std::size_t ChildCount(const SkillPtr& group) {
  if (auto* sequence = dynamic_cast<SequenceSkills*>(group.get())) return sequence->children().Count();
  return static_cast<ParallelSkills&>(*group).children().Count();
}

class SkillCycleTest : public crag::testing::EngineTest, public ::testing::WithParamInterface<CycleRow> {};

// The refusal must come before the list is touched: an Add that stored the child and then threw
// would pass the throw check but fail the counts.
TEST_P(SkillCycleTest, AGroupThatWouldHoldItselfIsRefusedAndNothingChanges) {
  std::vector<SkillPtr> keep;
  std::function<void()> closeLoop = GetParam().build(keep);
  std::vector<std::size_t> before;
  // Counted after build has run, so the children a row adds itself belong to the baseline. For
  // ThreeDeep that is 2, 1 and 1.
  for (const SkillPtr& group : keep) before.push_back(ChildCount(group));
  EXPECT_THROW(closeLoop(), InvalidOperationError);
  for (std::size_t i = 0; i < keep.size(); ++i) EXPECT_EQ(ChildCount(keep[i]), before[i]);
  // Every group can still be used: no loop was formed.
  engine::LogCapture log;
  // The front group is the outermost one, so its Use reaches down the whole chain. If the loop had
  // been closed, this call would come back to where it began.
  keep.front()->Use();
}

// Hands out a group that is ready for Add, since Clear has made its list. The order of calls
// matters: the first group created becomes keep.front(), the one the test uses at the end.
SkillPtr Group(bool parallel, std::vector<SkillPtr>& keep) {
  SkillPtr g = parallel ? SkillPtr(std::make_shared<ParallelSkills>()) : SkillPtr(std::make_shared<SequenceSkills>());
  g->Clear();
  keep.push_back(g);
  return g;
}

INSTANTIATE_TEST_SUITE_P(
    Loops, SkillCycleTest,
    ::testing::Values(
        CycleRow{"SequenceHoldsItself", [](std::vector<SkillPtr>& keep) -> std::function<void()> {
                   SkillPtr s = Group(false, keep);
                   // The capture is by value, so the returned function shares ownership of the
                   // group and stays valid after this builder has returned.
                   return [s] { s->Add(s); };
                 }},
        CycleRow{"ParallelHoldsItself", [](std::vector<SkillPtr>& keep) -> std::function<void()> {
                   SkillPtr p = Group(true, keep);
                   return [p] { p->Add(p); };
                 }},
        CycleRow{"ThreeDeep", [](std::vector<SkillPtr>& keep) -> std::function<void()> {
                   // The chain is top, middle, bottom, with a parallel group between two
                   // sequences. The loop can therefore be found only by a search that goes through
                   // both kinds.
                   SkillPtr top = Group(false, keep);
                   SkillPtr middle = Group(true, keep);
                   SkillPtr bottom = Group(false, keep);
                   top->Add(std::make_shared<Heal>());
                   top->Add(middle);
                   middle->Add(bottom);
                   bottom->Add(std::make_shared<Shield>());
                   // Bottom is neither top itself nor a direct child of top, so a check of one
                   // level would let this through. The search has to go from top through middle to
                   // meet bottom.
                   return [bottom, top] { bottom->Add(top); };
                 }}),
    [](const ::testing::TestParamInfo<CycleRow>& row) { return std::string(row.param.name); });

class SequenceSkillsTest : public crag::testing::EngineTest {
 protected:
  // Keeps only the message of each captured line, in the order logged, so a test can compare the
  // whole log with a list of strings.
  std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const engine::LogLine& line : log().Lines()) texts.push_back(line.text);
    return texts;
  }
};

// No frame runs between Use and the check, so the six expected lines can only come from children
// used inside the two calls. An empty list is fine and logs nothing, while a missing one throws.
TEST_F(SequenceSkillsTest, UsesItsChildrenInListOrderBeforeReturningEveryTime) {
  auto sequence = std::make_shared<SequenceSkills>();
  EXPECT_THROW(sequence->Use(), NullReferenceError);
  sequence->Clear();
  sequence->Use();
  EXPECT_TRUE(log().Lines().empty());
  sequence->Add(std::make_shared<Heal>());
  sequence->Add(std::make_shared<Shield>());
  sequence->Add(std::make_shared<MeleeAttack>());
  sequence->Use();
  sequence->Use();
  const std::vector<std::string> once = {"Heal Skill Used", "Shield used", "Melee Attack"};
  std::vector<std::string> twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(Texts(), twice);
}

// Add accepts a null child, and the failure comes only when the walk reaches it. What ran before
// is not undone: Heal has logged its line, Shield never gets its turn.
TEST_F(SequenceSkillsTest, AnEmptyEntryStopsTheWalkWithTheEarlierChildrenUsed) {
  auto sequence = std::make_shared<SequenceSkills>();
  sequence->Clear();
  sequence->Add(std::make_shared<Heal>());
  sequence->Add(nullptr);
  sequence->Add(std::make_shared<Shield>());
  EXPECT_THROW(sequence->Use(), NullReferenceError);
  EXPECT_EQ(Texts(), std::vector<std::string>{"Heal Skill Used"});
}

// A child that refills the very group walking it.
class Refiller final : public ISkill {
 public:
  // The group owns this child, so a shared_ptr back to the group would make a cycle that keeps
  // both alive. Hence the weak_ptr.
  explicit Refiller(std::weak_ptr<ISkill> group) : group_(std::move(group)) {}
  // The result of lock() is used without a null check, which holds here because the test keeps the
  // group alive during its own Use.
  void Use() override { group_.lock()->Add(std::make_shared<Burn>()); }
  void Add(std::shared_ptr<ISkill>) override {}
  void Remove(const std::shared_ptr<ISkill>&) override {}
  void Clear() override {}

 private:
  std::weak_ptr<ISkill> group_;
};

// The Add made during the walk succeeds, which is why the count ends at 3: Refiller, Heal and the
// new Burn. The walk notices the change when it moves on, so the error comes before Heal is used
// and the log stays empty.
TEST_F(SequenceSkillsTest, AListChangedDuringTheWalkFailsAtTheNextStep) {
  auto sequence = std::make_shared<SequenceSkills>();
  sequence->Clear();
  sequence->Add(std::make_shared<Refiller>(sequence));
  sequence->Add(std::make_shared<Heal>());
  EXPECT_THROW(sequence->Use(), InvalidOperationError);
  EXPECT_TRUE(log().Lines().empty());
  EXPECT_EQ(sequence->children().Count(), 3u);
}

// The error type is the inner group's own NullReferenceError, so the outer sequence passes it on
// without wrapping it. Adding a group that has no list yet is allowed; only using it fails.
TEST_F(SequenceSkillsTest, AFailingChildGoesToTheCallerAndTheLaterChildrenAreNotUsed) {
  auto sequence = std::make_shared<SequenceSkills>();
  auto inner = std::make_shared<SequenceSkills>();  // no list: its Use fails
  sequence->Clear();
  sequence->Add(std::make_shared<Fireball>());
  sequence->Add(inner);
  sequence->Add(std::make_shared<Burn>());
  EXPECT_THROW(sequence->Use(), NullReferenceError);
  EXPECT_EQ(Texts(), std::vector<std::string>{"Fireball used"});
}

}  // namespace
}  // namespace crag::samples
