// Every committed segment file builds a template that carries what the file says; a broken file gives a flat
// stand-in with one error line.

#include <filesystem>
#include <fstream>
#include <vector>

#include <fmt/format.h>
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

// Two checks below depend on the order of the result: the ground must be the first mesh collider,
// ahead of the bridge decks, and the canisters must come in the order of the file's fuel list.
template <class T>
std::vector<T*> All(const engine::GameObject& root) {
  std::vector<T*> found;
  root.GetComponentsInChildren(found, true);
  return found;
}

class LevelTemplatesTest : public EngineTest {};

TEST_F(LevelTemplatesTest, EachSegmentFileBuildsTheTemplateItDescribes) {
  // Registration comes first because the loop looks up each template by its file name without the
  // extension.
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
    // A segment file is flat, with x along the track and y up. In the world the track runs along
    // z, so the file's (x, y) becomes (0, y, x).
    EXPECT_EQ(level->GetStartPosition()->localPosition(), engine::Vector3(0.f, data->start.y, data->start.x));
    EXPECT_EQ(level->GetEndPosition()->localPosition(), engine::Vector3(0.f, data->end.y, data->end.x));

    const std::vector<engine::MeshCollider*> grounds = All<engine::MeshCollider>(*root);
    ASSERT_EQ(grounds.size(), 1u + data->bridges.size()) << "the ground and one deck per bridge";
    for (const engine::MeshCollider* ground : grounds) EXPECT_TRUE(ground->CompareTag("Road"));
    // The ground mesh has to begin and end exactly on the segment's two markers, so these
    // comparisons allow no tolerance; a difference would leave a gap or a step where two segments
    // meet.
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
      // The collider reference is asserted first because the next line reads through it.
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
  // The fixed count also catches an empty or incomplete folder, for which the loop would pass with
  // few checks or none: 4 * (6 + 4) + 1 = 41. Adding a segment file means changing this number.
  EXPECT_EQ(files, 41) << "six segments and four of the hard tier for each of the four stages, and the tutorial";
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

TEST_F(LevelTemplatesTest, ABrokenSegmentFileGivesAFlatStandInWithOneErrorLine) {
  struct Case {
    const char* name;
    const char* text;
    const char* reason;
  };
  // A ground of more steps than one collision mesh may have triangles for.
  std::string longProfile = "[[0, 0]";
  // A step between two neighbouring points is counted as two triangles. With a limit of 10 this
  // gives 7 points, so 6 steps and 12 triangles, just past the limit.
  const std::size_t points = kMaxCollisionTriangles / 2 + 2;
  for (std::size_t i = 1; i < points; ++i) longProfile += fmt::format(", [{}, 0]", i * 0.1);
  longProfile += "]";
  // The end marker uses the same product as the last profile point, so the two agree and the file
  // is refused for its size, not for a misplaced marker. In a fmt string a doubled brace stands
  // for a literal one; the two plain {} take the end and the profile.
  const std::string tooLarge = fmt::format(R"({{"name": "x", "start": [0, 0], "end": [{}, 0], "profile": {},
      "endTrigger": {{"center": [9, 6], "size": [1, 1, 1]}}}})", (points - 1) * 0.1, longProfile);
  // Each text has one defect, so the expected reason identifies the check that refused it. -1e39
  // is a valid double but exceeds the largest float, about 3.4e38, and must be reported like any
  // other point outside the area. The backwards profile steps from x = 10 to 5, and in the last
  // case the start marker is at height 1 while the profile begins at 0.
  const std::vector<Case> cases = {
      {"not json", "{ nope", "could not be read"},
      {"a point a million metres up", R"({"name": "x", "start": [0, 0], "end": [20, 0],
          "profile": [[0, 0], [10, 1e6], [20, 0]], "endTrigger": {"center": [9, 6], "size": [1, 1, 1]}})",
       "outside the area"},
      {"a point beyond float", R"({"name": "x", "start": [0, 0], "end": [20, 0],
          "profile": [[0, 0], [10, -1e39], [20, 0]], "endTrigger": {"center": [9, 6], "size": [1, 1, 1]}})",
       "outside the area"},
      {"a coin far out of the track", R"({"name": "x", "start": [0, 0], "end": [20, 0], "profile": [[0, 0], [20, 0]],
          "coins": [{"points": [[5, 2e5]]}], "endTrigger": {"center": [9, 6], "size": [1, 1, 1]}})",
       "outside the area"},
      {"a ground too large for one collision mesh", tooLarge.c_str(), "collision mesh"},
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
    // The log is cleared for each case, so the count of one belongs to this file alone.
    log().Clear();
    const std::filesystem::path file = folder / "Broken_0_Segment.json";
    // The stream is a temporary that closes at the end of this statement, so the whole text is on
    // disk before it is read. Each case overwrites the same file.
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

// Amounts a pickup cannot carry take their defaults: the segment is still used, with one warning line.
TEST_F(LevelTemplatesTest, PickupAmountsOutsideTheirRangesTakeTheirDefaults) {
  // Amounts are kept as text so that values like 1e39 go into the file exactly as written, without
  // passing through a C++ number first.
  struct Case {
    const char* coin;
    const char* fuel;
    int coinAmount;
    float fuelAmount;
    int warnings;
  };
  // A refused coin amount becomes 1 and a refused fuel amount 50, each without touching the other.
  // The third row has both wrong and still logs a single warning, so warnings are counted per file
  // and not per amount; the last row shows that accepted values log none.
  const std::vector<Case> cases = {
      {"2147483647", "1000", 1, 1000.f, 1},
      {"-3", "1000", 1, 1000.f, 1},
      {"100001", "-5", 1, 50.f, 1},
      {"2", "1e39", 2, 50.f, 1},
      {"2", "1000", 2, 1000.f, 0},
  };
  const std::filesystem::path file = dataDir() / "Amounts_0_Segment.json";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.coin) + " coins, " + c.fuel + " fuel");
    log().Clear();
    std::ofstream(file) << fmt::format(R"({{"name": "Amounts_0_Segment", "start": [0, 0], "end": [20, 0],
        "profile": [[0, 0], [20, 0]], "endTrigger": {{"center": [19, 6], "size": [1, 1, 1]}},
        "coins": [{{"amount": {}, "points": [[5, 1], [6, 1]]}}], "fuel": [{{"position": [10, 1], "amount": {}}}]}})",
                                       c.coin, c.fuel);
    const std::optional<LevelSegmentData> data = ReadLevelSegment(file);
    // A bad amount must not cost the whole segment, unlike the defects in the broken files above,
    // so the read has to succeed in every case.
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->coins.front().amount, c.coinAmount);
    EXPECT_EQ(data->fuel.front().amount, c.fuelAmount);
    EXPECT_EQ(log().Count(engine::LogLevel::Warning), c.warnings);
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
  }
}

}  // namespace
}  // namespace crag
