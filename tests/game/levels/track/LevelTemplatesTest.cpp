// Every committed segment file builds a template that carries what the file says; a broken file gives a flat
// stand-in with one error line.

#include <filesystem>
#include <fstream>
#include <vector>

#include <gtest/gtest.h>

#include "content/levels/LevelSegmentBuilder.h"
#include "content/levels/LevelTemplates.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineFollower.h"
#include "game/collectibles/Coin.h"
#include "game/collectibles/Diamond.h"
#include "game/collectibles/Fuel.h"
#include "game/levels/EndGameTrigger.h"
#include "game/levels/Level.h"
#include "tests/testkit/EngineTest.h"

namespace crag {
namespace {

using testing::EngineTest;

template <class T>
std::vector<T*> All(const engine::GameObject& root) {
  std::vector<T*> found;
  root.GetComponentsInChildren(found, true);
  return found;
}

class LevelTemplatesTest : public EngineTest {};

TEST_F(LevelTemplatesTest, EachSegmentFileBuildsTheTemplateItDescribes) {
  RegisterLevelTemplates();
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(engine::AssetDatabase::AssetRoot() / "levels")) {
    ++files;
    SCOPED_TRACE(entry.path().filename().string());
    const std::optional<LevelSegmentData> data = ReadLevelSegment(entry.path());
    ASSERT_TRUE(data.has_value());
    const engine::GameObject* root = engine::AssetDatabase::GetTemplate(entry.path().stem().string());
    ASSERT_NE(root, nullptr);
    const Level* level = root->GetComponent<Level>();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->GetStartPosition()->localPosition(), engine::Vector3(0.f, data->start.y, data->start.x));
    EXPECT_EQ(level->GetEndPosition()->localPosition(), engine::Vector3(0.f, data->end.y, data->end.x));

    const std::vector<engine::MeshCollider*> grounds = All<engine::MeshCollider>(*root);
    ASSERT_EQ(grounds.size(), 1u + data->bridges.size()) << "the ground and one deck per bridge";
    for (const engine::MeshCollider* ground : grounds) EXPECT_TRUE(ground->CompareTag("Road"));
    const auto& vertices = grounds.front()->sharedMesh()->vertices();
    EXPECT_EQ(vertices.front().z, data->start.x);
    EXPECT_EQ(vertices.front().y, data->start.y);
    EXPECT_EQ(vertices.back().z, data->end.x);
    EXPECT_EQ(vertices.back().y, data->end.y);

    std::size_t coins = 0;
    for (const auto& row : data->coins) coins += row.points.size();
    EXPECT_EQ(All<Coin>(*root).size(), coins);
    EXPECT_EQ(All<Diamond>(*root).size(), data->diamonds.size());
    const std::vector<Fuel*> canisters = All<Fuel>(*root);
    ASSERT_EQ(canisters.size(), data->fuel.size());
    for (std::size_t i = 0; i < canisters.size(); ++i) EXPECT_EQ(canisters[i]->fuelAmount, data->fuel[i].amount);
    for (const Coin* coin : All<Coin>(*root)) {
      ASSERT_TRUE(coin->coinCollider);
      EXPECT_TRUE(coin->coinCollider->isTrigger());
    }

    const std::vector<EndGameTrigger*> ends = All<EndGameTrigger>(*root);
    ASSERT_EQ(ends.size(), 1u);
    const auto* endBox = ends.front()->GetComponent<engine::BoxCollider>();
    ASSERT_NE(endBox, nullptr);
    EXPECT_TRUE(endBox->isTrigger());
    EXPECT_NEAR(ends.front()->transform()->localPosition().z, data->end.x, 2.f) << "at the segment's end";

    const std::vector<engine::SplineFollower*> followers = All<engine::SplineFollower>(*root);
    ASSERT_EQ(followers.size(), data->skipZones.size());
    for (const engine::SplineFollower* follower : followers) {
      ASSERT_TRUE(follower->spline);
      EXPECT_FALSE(follower->enabled()) << "the skip switches it on";
      EXPECT_EQ(follower->spline->spline.PointCount(), static_cast<int>(data->skipZones.front().path.size()));
    }
  }
  EXPECT_EQ(files, 25) << "six segments for each of the four stages and the tutorial";
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

TEST_F(LevelTemplatesTest, ABrokenSegmentFileGivesAFlatStandInWithOneErrorLine) {
  struct Case {
    const char* name;
    const char* text;
    const char* reason;
  };
  const std::vector<Case> cases = {
      {"not json", "{ nope", "could not be read"},
      {"missing profile", R"({"name": "x", "start": [0, 0], "end": [10, 0], "endTrigger": {"center": [9, 6], "size": [1, 1, 1]}})",
       "malformed"},
      {"backwards profile", R"({"name": "x", "start": [0, 0], "end": [10, 0], "profile": [[0, 0], [10, 0], [5, 1]],
          "endTrigger": {"center": [9, 6], "size": [1, 1, 1]}})", "does not run forward"},
      {"marker off the profile", R"({"name": "x", "start": [0, 1], "end": [10, 0], "profile": [[0, 0], [10, 0]],
          "endTrigger": {"center": [9, 6], "size": [1, 1, 1]}})", "start marker"},
  };
  const std::filesystem::path folder = dataDir() / "levels";
  std::filesystem::create_directories(folder);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log().Clear();
    const std::filesystem::path file = folder / "Broken_0_Segment.json";
    std::ofstream(file) << c.text;
    EXPECT_FALSE(ReadLevelSegment(file).has_value());
    EXPECT_EQ(log().Count(engine::LogLevel::Error, c.reason), 1);
  }
  engine::GameObject* root = world().CreateTemplate("Broken_0_Segment");
  BuildLevelSegment(*root, FlatSegment("Broken_0_Segment", "Broken"));
  const Level* level = root->GetComponent<Level>();
  ASSERT_NE(level, nullptr);
  EXPECT_GT(level->GetEndPosition()->localPosition().z, 0.f);
  EXPECT_EQ(All<EndGameTrigger>(*root).size(), 1u);
}

}  // namespace
}  // namespace crag
