// The parallel group: children on worker threads, bookkeeping back on the main thread, nesting with sequences,
// and the paths where children fail or the group and its world go while workers still run.

#include <algorithm>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "samples/skills/LeafSkills.h"
#include "samples/skills/ParallelSkills.h"
#include "samples/skills/SequenceSkills.h"
#include "tests/samples/skills/RecordingSkill.h"
#include "tests/testkit/EngineTest.h"

namespace crag::samples {
namespace {

using testing::Gate;
using testing::Journal;
using testing::RecordingSkill;

// Gives the tests a shared journal of uses, each with its name and thread, and helpers to build
// groups and to run frames while workers finish.
class ParallelSkillsTest : public crag::testing::EngineTest {
 protected:
  // Shared ownership lets a recording skill that a worker still holds go on writing to the
  // journal.
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();

  // Without a gate the skill runs straight through. A failing one still enters its name in the
  // journal, which is how the tests see that it was reached.
  SkillPtr Rec(const char* name, std::shared_ptr<Gate> gate = nullptr, bool fails = false) {
    return std::make_shared<RecordingSkill>(name, journal, std::move(gate), fails);
  }
  // Clears the group before adding, so sequences and parallel groups are set up in the same way.
  // Null children are passed on as they are.
  template <class Group>
  std::shared_ptr<Group> Make(std::initializer_list<SkillPtr> children) {
    auto group = std::make_shared<Group>();
    group->Clear();
    for (const SkillPtr& child : children) group->Add(child);
    return group;
  }
  // Waiting has to run frames, because a group stops being marked as running through work done on
  // the main thread. Sleeping alone would not end the wait.
  template <class Condition>
  bool FramesUntil(Condition done) {
    return testing::FramesUntil(world(), done);
  }
  std::vector<std::string> Sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
  }
  const std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(ParallelSkillsTest, ANewOrEmptyGroupStaysIdle) {
  // Not cleared yet, so this covers a group without any child list as well as the emptied one
  // below. Neither may stay marked as running.
  auto group = std::make_shared<ParallelSkills>();
  group->Use();
  EXPECT_FALSE(group->isRunning());
  group->Clear();
  group->Use();
  EXPECT_FALSE(group->isRunning());
}

TEST_F(ParallelSkillsTest, EachChildRunsOnceOnAWorkerAndTheRunEndsOnTheMainThreadQueue) {
  auto gate = std::make_shared<Gate>();
  // One gate holds all three children, so the group is certain to be running at the second Use.
  auto group = Make<ParallelSkills>({Rec("a", gate), Rec("b", gate), Rec("c", gate)});
  group->Use();
  EXPECT_TRUE(group->isRunning());
  group->Use();  // refused while running: no second set of uses
  gate->Open();
  ASSERT_TRUE(FramesUntil([&] { return !group->isRunning(); }));
  const std::vector<testing::Use> uses = journal->Uses();
  std::vector<std::string> names;
  for (const testing::Use& use : uses) {
    names.push_back(use.name);
    EXPECT_NE(use.thread, mainThread) << use.name;
  }
  EXPECT_EQ(Sorted(names), (std::vector<std::string>{"a", "b", "c"}));
  group->Use();  // a finished run lets the next one start
  ASSERT_TRUE(FramesUntil([&] { return !group->isRunning(); }));
  // The gate stays open after the first run, so the second passes straight through and 3 plus 3
  // uses are recorded.
  EXPECT_EQ(journal->Uses().size(), 6u);
}

TEST_F(ParallelSkillsTest, ARunUsesTheChildrenItStartedWithAndTheNextRunTheNewOnes) {
  auto gate = std::make_shared<Gate>();
  auto group = Make<ParallelSkills>({Rec("a", gate), Rec("b", gate)});
  group->Use();
  // The children are replaced while the first run is held at the gate. That run keeps the ones it
  // started with, so "new" must not show up until the next Use.
  group->Clear();
  group->Add(Rec("new"));
  gate->Open();
  ASSERT_TRUE(FramesUntil([&] { return !group->isRunning(); }));
  EXPECT_EQ(Sorted(journal->Names()), (std::vector<std::string>{"a", "b"}));
  group->Use();
  ASSERT_TRUE(FramesUntil([&] { return !group->isRunning(); }));
  EXPECT_EQ(journal->Names().size(), 3u);
  EXPECT_EQ(journal->Names().back(), "new");
}

TEST_F(ParallelSkillsTest, EmptyAndFailingChildrenEndTheirTasksAndTheOthersStillRun) {
  // The null child has no name to record and the failing one records "boom" before it ends, so
  // each run adds three names and two runs make six.
  auto group = Make<ParallelSkills>({Rec("a"), nullptr, Rec("boom", nullptr, true), Rec("b")});
  group->Use();
  ASSERT_TRUE(FramesUntil([&] { return !group->isRunning(); }));
  EXPECT_EQ(Sorted(journal->Names()), (std::vector<std::string>{"a", "b", "boom"}));
  group->Use();
  ASSERT_TRUE(FramesUntil([&] { return !group->isRunning(); }));
  EXPECT_EQ(journal->Names().size(), 6u);
}

// sequence [main-1, parallel [w-1, sequence [s-1, parallel [p-1, p-2], s-2], w-2], main-2]
TEST_F(ParallelSkillsTest, GroupsNestedThreeDeepUseEveryLeafOnceInTheirOrderAndOnTheirThreads) {
  // Built from the inside out, since each group needs its children ready when it is made.
  auto innerParallel = Make<ParallelSkills>({Rec("p-1"), Rec("p-2")});
  auto innerSequence = Make<SequenceSkills>({Rec("s-1"), innerParallel, Rec("s-2")});
  auto outerParallel = Make<ParallelSkills>({Rec("w-1"), innerSequence, Rec("w-2")});
  auto outer = Make<SequenceSkills>({Rec("main-1"), outerParallel, Rec("main-2")});
  for (int round = 1; round <= 3; ++round) {
    outer->Use();
    ASSERT_TRUE(FramesUntil([&] {
      // The tree has eight leaves, so the journal must hold 8, 16 and then 24 uses. The inner
      // group's run is watched separately from the outer one's, and waiting for both keeps the
      // rounds from overlapping.
      return !outerParallel->isRunning() && !innerParallel->isRunning() && journal->Uses().size() == 8u * round;
    }));
  }
  const std::vector<testing::Use> uses = journal->Uses();
  // The sequences' own order holds in every round; the parallel groups' children come in any order.
  auto positions = [&](const std::string& name) {
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < uses.size(); ++i) {
      if (uses[i].name == name) at.push_back(i);
    }
    return at;
  };
  const auto main1 = positions("main-1"), main2 = positions("main-2"), s1 = positions("s-1"), s2 = positions("s-2");
  ASSERT_EQ(main1.size(), 3u);
  for (const char* name : {"main-2", "w-1", "w-2", "s-1", "s-2", "p-1", "p-2"}) EXPECT_EQ(positions(name).size(), 3u) << name;
  for (std::size_t r = 0; r < 3; ++r) {
    // Rounds do not overlap, so the entry at index r of each list belongs to the same round and
    // the two can be compared.
    EXPECT_LT(main1[r], main2[r]);
    EXPECT_LT(s1[r], s2[r]);
  }
  std::thread::id s1Thread;
  for (const testing::Use& use : uses) {
    // Searching from position 0 only makes this a test for the "main-" prefix.
    const bool onMain = use.name.rfind("main-", 0) == 0;
    EXPECT_EQ(use.thread == mainThread, onMain) << use.name;
    // Entries are in order of use, so the thread stored here is from the same round when the
    // matching s-2 comes up.
    if (use.name == "s-1") s1Thread = use.thread;
    if (use.name == "s-2") {
      EXPECT_EQ(use.thread, s1Thread) << "a sequence runs wholly on its caller's thread";
    }
  }
}

TEST_F(ParallelSkillsTest, AGroupLetGoWhileItsWorkersRunFinishesAndFreesEverything) {
  auto gate = std::make_shared<Gate>();
  std::weak_ptr<ParallelSkills> watch;
  std::weak_ptr<ISkill> child;
  {
    auto group = Make<ParallelSkills>({Rec("a", gate), Rec("b", gate)});
    watch = group;
    // The snapshot is a temporary that ends with this statement, so just the weak pointer is left
    // and the test does not keep the child alive.
    child = group->children().Snapshot().front();
    group->Use();
  }
  // The group is gone although its workers are still held at the gate, so running tasks must not
  // own it.
  EXPECT_TRUE(watch.expired());
  EXPECT_FALSE(child.expired()) << "a running task keeps its child alive";
  gate->Open();
  // The child can expire only after its task has let go of it, so this waits for the cleanup as
  // well as for both names.
  EXPECT_TRUE(FramesUntil([&] { return child.expired() && journal->Names().size() == 2u; }));
}

TEST_F(ParallelSkillsTest, AWorldEndingWhileWorkersRunJoinsThemAndDropsWhatIsLeft) {
  auto gate = std::make_shared<Gate>();
  std::weak_ptr<ISkill> queuedChild;
  {
    // All eight children wait at one gate. The last is watched because it is the likeliest to be
    // still queued when the world ends.
    std::vector<SkillPtr> children;
    for (int i = 0; i < 8; ++i) children.push_back(Rec("held", gate));
    auto group = Make<ParallelSkills>({});
    for (const SkillPtr& c : children) group->Add(c);
    queuedChild = children.back();
    group->Use();
  }
  // Opens the gate once the world has begun to end, so the workers are mid-task when it does.
  std::jthread opener([gate] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    gate->Open();
  });
  RestartWorld();
  opener.join();
  // Holds whether the last child ran or its task was dropped from the queue, since either way
  // nothing may keep it.
  EXPECT_TRUE(queuedChild.expired());
  // An upper bound and not an exact count, because tasks that had not started may be dropped
  // without running.
  EXPECT_LE(journal->Names().size(), 8u);
}

}  // namespace
}  // namespace crag::samples
