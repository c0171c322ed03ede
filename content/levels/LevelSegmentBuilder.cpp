/*
 * Turns one segment's data into objects under a given root: ground, bridges, end trigger, pickups
 * and skip zones. The data is flat, with x along the track and y as height, and the helpers map it
 * to z and y in the segment's own space, so the whole segment can be moved by its root. Drawn
 * strips and collision surfaces are built separately from the same profiles. BuildLevelSegment
 * runs the helpers and gives the Level component its start, end and lead-in ground.
 */
#include "content/levels/LevelSegmentBuilder.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/levels/PickupBuilder.h"
#include "content/levels/StageLook.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsMesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineFollower.h"
#include "game/collectibles/CoinHolder.h"
#include "game/levels/EndGameTrigger.h"
#include "game/levels/Level.h"

namespace crag {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

constexpr float kBodyDepthBelow = 40.f;  // how far the ground's front face reaches below the lowest point
constexpr float kBandLift = 3.f;         // the back band stands this much above the track
constexpr float kDeckThickness = 0.6f;

GameObject* Child(GameObject& parent, std::string name, Vector3 at = {}) {
  GameObject* go = engine::World::Current().CreateGameObject(std::move(name), parent.transform());
  go->transform()->SetLocalPosition(at);
  return go;
}

// Maps a data point to the middle of the track: {12, 3} becomes {0, 3, 12}.
Vector3 At(Vector2 zy) { return {0.f, zy.y, zy.x}; }

// The surface extruded across the track, faces up, for the static mesh collider.
std::shared_ptr<engine::PhysicsMesh> SurfaceMesh(const std::vector<Vector2>& profile, const std::string& name) {
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
  vertices.reserve(profile.size() * 2);
  triangles.reserve(profile.size() * 6);
  for (const Vector2& p : profile) {
    // Each profile point gives two vertices, the even index on the far edge and the odd one on the
    // near edge; the indices below rely on this order.
    vertices.push_back({-kTrackHalfWidth, p.y, p.x});
    vertices.push_back({kTrackHalfWidth, p.y, p.x});
  }
  for (int i = 0; i + 1 < static_cast<int>(profile.size()); ++i) {
    const int a0 = 2 * i, b0 = 2 * i + 1, a1 = 2 * i + 2, b1 = 2 * i + 3;
    // For i = 0 this adds the triangles 0, 2, 1 and 1, 2, 3. Their order makes them face up as
    // long as the profile runs towards larger x; swapping two indices or reversing the profile
    // would turn the surface upside down.
    triangles.insert(triangles.end(), {a0, a1, b0, b0, a1, b1});
  }
  auto mesh = std::make_shared<engine::PhysicsMesh>(std::move(vertices), std::move(triangles));
  mesh->SetName(name);
  return mesh;
}

// Needs at least one point, as it starts from the first.
float LowestOf(const std::vector<Vector2>& points) {
  float low = points.front().y;
  for (const Vector2& p : points) low = std::min(low, p.y);
  return low;
}

// A smoothed, lifted copy of the profile for the band behind the track.
std::vector<Vector2> BandProfile(const std::vector<Vector2>& profile) {
  std::vector<Vector2> band;
  band.reserve(profile.size());
  constexpr int kReach = 4;
  const int n = static_cast<int>(profile.size());
  for (int i = 0; i < n; ++i) {
    float sum = 0.f;
    int count = 0;
    // Averages the heights of up to nine points, four to each side. The window is cut short at the
    // ends, so the first point averages only points 0 to 4 and the sum is divided by the real
    // count, 5, rather than by 9.
    for (int j = std::max(0, i - kReach); j <= std::min(n - 1, i + kReach); ++j, ++count) sum += profile[static_cast<std::size_t>(j)].y;
    band.push_back({profile[static_cast<std::size_t>(i)].x, sum / static_cast<float>(count) + kBandLift});
  }
  return band;
}

void Ground(GameObject& root, const LevelSegmentData& data, const StageLook& look,
            const std::shared_ptr<engine::Material>& material) {
  // The terrain and the band share this lower edge: with a lowest point of -5 both reach down to
  // -45.
  const float bottom = LowestOf(data.profile) - kBodyDepthBelow;
  GameObject* terrain = Child(root, "Terrain");
  // The bridge decks get the same tag, so it marks every surface built here that has a mesh
  // collider.
  terrain->SetTag("Road");
  engine::TerrainStripDesc strip;
  strip.profile = data.profile;
  // The front edge and the depth make the drawn strip exactly as wide as the collision surface,
  // from one half width to the other.
  strip.frontX = kTrackHalfWidth;
  strip.depth = 2.f * kTrackHalfWidth;
  strip.bottomY = bottom;
  strip.lipColor = look.lip;
  strip.bodyColor = look.body;
  terrain->AddComponent<engine::MeshFilter>(engine::MeshBuilder::TerrainStrip(strip));
  terrain->AddComponent<engine::MeshRenderer>(material);
  terrain->AddComponent<engine::MeshCollider>()->SetSharedMesh(SurfaceMesh(data.profile, data.name + "_Ground"));

  GameObject* band = Child(root, "BackBand");
  engine::TerrainStripDesc back;
  back.profile = BandProfile(data.profile);
  // The band starts half a unit behind the track's back edge and gets no collider, as it is only
  // scenery.
  back.frontX = -kTrackHalfWidth - 0.5f;
  back.depth = 10.f;
  back.lipHeight = 0.6f;
  back.bottomY = bottom;
  back.lipColor = look.backLip;
  back.bodyColor = look.backBody;
  band->AddComponent<engine::MeshFilter>(engine::MeshBuilder::TerrainStrip(back));
  band->AddComponent<engine::MeshRenderer>(material);
}

// The stage's ground carried on behind the start, level with it, far enough to run off screen; drawn only (the
// stop wall behind the start holds the vehicle), and hidden until the segment opens a run.
GameObject* LeadInGround(GameObject& root, const LevelSegmentData& data, const StageLook& look,
                         const std::shared_ptr<engine::Material>& material) {
  constexpr float kReach = 80.f;
  GameObject* leadIn = Child(root, "LeadInGround");
  const float y = data.start.y;
  const float bottom = LowestOf(data.profile) - kBodyDepthBelow;
  // Two points at the start's height are enough for level ground: a start at x = 10 gives a strip
  // from -70 to 10, ending where the track's start is.
  const std::vector<Vector2> flat = {{data.start.x - kReach, y}, {data.start.x, y}};
  engine::TerrainStripDesc strip;
  strip.profile = flat;
  strip.frontX = kTrackHalfWidth;
  strip.depth = 2.f * kTrackHalfWidth;
  strip.bottomY = bottom;
  strip.lipColor = look.lip;
  strip.bodyColor = look.body;
  GameObject* ground = Child(*leadIn, "Ground");
  ground->AddComponent<engine::MeshFilter>(engine::MeshBuilder::TerrainStrip(strip));
  ground->AddComponent<engine::MeshRenderer>(material);
  engine::TerrainStripDesc back;
  back.profile = {{flat[0].x, y + kBandLift}, {flat[1].x, y + kBandLift}};
  back.frontX = -kTrackHalfWidth - 0.5f;
  back.depth = 10.f;
  back.lipHeight = 0.6f;
  back.bottomY = bottom;
  back.lipColor = look.backLip;
  back.bodyColor = look.backBody;
  GameObject* band = Child(*leadIn, "BackBand");
  band->AddComponent<engine::MeshFilter>(engine::MeshBuilder::TerrainStrip(back));
  band->AddComponent<engine::MeshRenderer>(material);
  // Both strips hang on this one object, so a single switch shows or hides them together.
  leadIn->SetActive(false);
  return leadIn;
}

// Each bridge becomes a drawn deck with its own collider, and its posts and rail are children of
// the deck. A deck needs at least one point, since its first and last points place the posts.
void Bridges(GameObject& root, const LevelSegmentData& data, const StageLook& look,
             const std::shared_ptr<engine::Material>& material) {
  int index = 0;
  for (const LevelSegmentData::Bridge& bridge : data.bridges) {
    GameObject* deck = Child(root, "Bridge_" + std::to_string(index++));
    deck->SetTag("Road");
    engine::TerrainStripDesc strip;
    strip.profile = bridge.deck;
    strip.frontX = kTrackHalfWidth;
    strip.depth = 2.f * kTrackHalfWidth;
    strip.lipHeight = 0.15f;
    strip.bottomY = LowestOf(bridge.deck) - kDeckThickness;
    strip.lipColor = look.deckTop;
    strip.bodyColor = look.deckBody;
    deck->AddComponent<engine::MeshFilter>(engine::MeshBuilder::TerrainStrip(strip));
    deck->AddComponent<engine::MeshRenderer>(material);
    deck->AddComponent<engine::MeshCollider>()->SetSharedMesh(SurfaceMesh(bridge.deck, deck->name()));

    // Posts down into the chasm at both ends, on the near side; rails along the deck in the city.
    const float depth = bridge.deck.front().y - LevelSegmentData::HeightOn(data.profile, (bridge.from + bridge.to) / 2.f);
    // The length is the height of the deck's first point above the ground at the bridge's middle:
    // a deck at 5 over ground at -7 gives posts of 12. Both posts share this one mesh.
    const auto post = engine::MeshBuilder::Box({0.35f, depth, 0.35f}, look.post);
    for (const Vector2 end : {bridge.deck.front(), bridge.deck.back()}) {
      // The post is placed by its centre, so going down half its length brings its top level with
      // the end of the deck.
      GameObject* p = Child(*deck, "Post", {kTrackHalfWidth - 0.2f, end.y - depth / 2.f, end.x});
      p->AddComponent<engine::MeshFilter>(post);
      p->AddComponent<engine::MeshRenderer>(material);
    }
    if (look.rails) {
      const float length = bridge.to - bridge.from;
      // The rail is one straight, level bar, set 0.9 above the deck's first point and centred
      // between the two ends.
      GameObject* rail = Child(*deck, "Rail", {kTrackHalfWidth - 0.1f, bridge.deck.front().y + 0.9f,
                                               (bridge.from + bridge.to) / 2.f});
      rail->AddComponent<engine::MeshFilter>(engine::MeshBuilder::Box({0.12f, 0.12f, length}, look.post));
      rail->AddComponent<engine::MeshRenderer>(material);
    }
  }
}

engine::BoxCollider* TriggerBox(GameObject& go, const LevelSegmentData::Box& box) {
  // The object itself moves to the box's centre, so its children are measured from there and not
  // from the segment's origin.
  go.transform()->SetLocalPosition(At(box.center));
  auto* collider = go.AddComponent<engine::BoxCollider>();
  collider->SetSize(box.size);
  collider->SetIsTrigger(true);
  return collider;
}

void Pickups(GameObject& root, const LevelSegmentData& data) {
  const PickupBuilder pickups;
  int index = 0;
  for (const LevelSegmentData::CoinRow& row : data.coins) {
    GameObject* group = Child(root, "Coins_" + std::to_string(index++));
    auto* holder = group->AddComponent<CoinHolder>();
    // Every coin of a row is both a child of the row's group and listed in its holder. The group
    // stays at the segment's origin, so the points need no conversion.
    for (const Vector2 at : row.points) holder->coins.emplace_back(pickups.Coin(group->transform(), at, row.amount));
  }
  for (const Vector2 at : data.diamonds) pickups.Diamond(root.transform(), at);
  for (const LevelSegmentData::Canister& canister : data.fuel) {
    pickups.Canister(root.transform(), canister.position, canister.amount);
  }
}

void SkipZones(GameObject& root, const LevelSegmentData& data) {
  int index = 0;
  for (const LevelSegmentData::SkipZone& zone : data.skipZones) {
    GameObject* go = Child(root, "SkipZone_" + std::to_string(index++));
    TriggerBox(*go, zone.trigger);
    // The path in the zone's own space, so it moves with the segment.
    auto* spline = go->AddComponent<engine::SplineComputer>();
    spline->space = engine::SplineSpace::Local;
    std::vector<engine::SplinePoint> points;
    // The zone's object already stands at the trigger's centre, so that centre is taken off each
    // point. With a centre of {20, 5}, the path point {23, 9} becomes {0, 4, 3}; without this the
    // offset would count twice.
    for (const Vector2 p : zone.path) points.emplace_back(At(p) - At(zone.trigger.center));
    spline->spline = engine::Spline(engine::SplineType::CatmullRom, std::move(points));
    GameObject* followerObject = Child(*go, "SkipFollower");
    auto* follower = followerObject->AddComponent<engine::SplineFollower>();
    follower->spline = spline;
    // The follower is built parked, with no speed and disabled, so it does not travel along the
    // path until other code starts it.
    follower->followSpeed = 0.f;
    follower->SetEnabled(false);
  }
}

}  // namespace

// Returns the triangle count of the biggest single surface, not the sum, because the ground and
// each deck have separate colliders. The count mirrors SurfaceMesh, two triangles per stretch
// between points: 100 points give 198. The two have to change together.
std::size_t LargestCollisionMesh(const LevelSegmentData& data) {
  const auto triangles = [](const std::vector<Vector2>& polyline) {
    // The size is unsigned, so without this check an empty polyline would wrap around to a huge
    // count.
    return polyline.size() < 2 ? std::size_t{0} : 2 * (polyline.size() - 1);
  };
  std::size_t largest = triangles(data.profile);
  for (const LevelSegmentData::Bridge& bridge : data.bridges) largest = std::max(largest, triangles(bridge.deck));
  return largest;
}

void BuildLevelSegment(GameObject& root, const LevelSegmentData& data) {
  const StageLook look = StageLook::For(data.stage);
  // One white material serves all the strips, posts and rails; their colours come from the stage's
  // look through the meshes.
  const auto material = engine::Material::Lit(engine::Color::white(), "Terrain");

  auto* level = root.AddComponent<Level>();
  level->startPosition = Child(root, "StartPosition", At(data.start))->transform();
  level->endPosition = Child(root, "EndPosition", At(data.end))->transform();

  Ground(root, data, look, material);
  // The lead-in starts inactive, so the Level gets a reference through which it can be shown.
  level->leadInGround = LeadInGround(root, data, look, material);
  Bridges(root, data, look, material);

  GameObject* end = Child(root, "EndTrigger");
  // Positions the object and adds its trigger collider before the component that reacts to it.
  TriggerBox(*end, data.endTrigger);
  end->AddComponent<EndGameTrigger>();

  Pickups(root, data);
  SkipZones(root, data);
}

}  // namespace crag
