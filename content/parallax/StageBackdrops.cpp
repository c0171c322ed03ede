/*
 * Describes each stage's scenery as plain data: a stage spec holds layers, a layer holds
 * silhouettes, and a silhouette is a sampled height profile with its colours. The profiles are
 * built from periodic shapes, so anything added here must repeat with its layer's length or the
 * tile joint shows. Trees, cacti and pines stand on the same ground function that drew their
 * layer's hills, so the two cannot drift apart. Within a stage the layers are pushed from the
 * farthest depth to the nearest.
 */
#include "content/parallax/StageBackdrops.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

#include "content/parallax/BackdropShapes.h"
#include "engine/math/Random.h"

namespace crag {
namespace {

using backdrop::Wave;
using engine::Color;
using Profile = std::function<float(float)>;

// Loses every std::max against a real height, so a shape that returns it leaves the line as it
// was. It must not reach a profile by itself; StandingOn starts from the ground height, which is
// finite.
constexpr float kNone = -std::numeric_limits<float>::infinity();

// Text that does not parse gives white, so a mistyped colour shows up as a white shape instead of
// stopping the build of the stage.
Color Hex(const char* hex) { return Color::FromHex(hex).value_or(Color::white()); }
// t is the horizon's share: at 0.72 the far hills keep 28% of their own green.
Color Haze(const char* hex, Color horizon, float t) { return Color::Lerp(Hex(hex), horizon, t); }

// The layers' depths and tile lengths: farther layers see a wider stretch of track, so their tiles are longer.
struct Depth {
  // Becomes the layer's worldX; farther layers have more negative values.
  float x;
  // Profiles cover z from -length/2 to length/2, so centres given for a layer belong in that
  // range: within 50 of zero for kFar, within 22 for kFront.
  float length;
};
// Scenery standing on a layer is thin, so seen from the side it shows no walls.
constexpr float kThin = 0.4f;
constexpr Depth kFar{-95.f, 100.f};
constexpr Depth kMid{-72.f, 70.f};
constexpr Depth kNear{-52.f, 56.f};
constexpr Depth kFront{-34.f, 44.f};

BackdropLayerSpec Layer(const char* name, Depth depth) {
  BackdropLayerSpec layer;
  layer.name = name;
  layer.worldX = depth.x;
  layer.length = depth.length;
  return layer;
}

// The defaults suit ground. Standing scenery passes -0.6 and kThin instead, which sets it behind
// its ground and makes it thin.
BackdropSilhouette Part(std::vector<engine::Vector2> profile, Color lip, Color body, float lipHeight,
                        float depthOffset = 0.f, float depth = 3.f) {
  return {std::move(profile), lip, body, lipHeight, depthOffset, depth};
}

// Scenery standing on a ground profile, drawn just behind it: outside the shapes it stays under the ground.
// Each shape stands on the lowest ground within `footprint` of its place, so none floats over a dip.
std::vector<engine::Vector2> StandingOn(float length, const Profile& ground, const std::vector<float>& at,
                                        const std::function<float(float dz, float base)>& shape,
                                        float footprint = 1.2f) {
  // Worked out once per shape before sampling, so a shape keeps one level base across its width
  // instead of bending with the ground.
  std::vector<float> bases;
  for (float c : at) {
    float low = ground(c);
    // The probe may run past the tile's end; the grounds passed in repeat, so it still reads the
    // right height there.
    for (float d = -footprint; d <= footprint; d += 0.2f) low = std::min(low, ground(c + d));
    // Sunk a little more so the foot stays below the ground line: lowest ground -3 gives a base of
    // -3.3.
    bases.push_back(low - 0.3f);
  }
  // Ten times finer than the rolling grounds' step of 1, because a cactus trunk is only 0.52 wide
  // and could fall between coarser samples.
  return backdrop::Sample(length, 0.1f, [&](float z) {
    float h = ground(z) - 1.f;
    // The distance is taken to the nearest repeat, so a shape near one end of the tile carries on
    // at the other. Where shapes overlap, the taller one wins.
    for (std::size_t i = 0; i < at.size(); ++i) h = std::max(h, shape(backdrop::PeriodicDelta(z, at[i], length), bases[i]));
    return h;
  });
}

// The upper half of an ellipse. With height 2.4 and radius 1.3, dz = 0.78 is 0.6 of the radius,
// the root gives 0.8 and the result is base + 1.92.
float RoundTree(float dz, float base, float height, float radius) {
  // Also keeps the value under the root positive; beyond the radius it would turn negative and
  // give NaN.
  if (std::abs(dz) >= radius) return kNone;
  return base + height * std::sqrt(1.f - (dz / radius) * (dz / radius));
}

float Pine(float dz, float base, float height) {
  float h = std::abs(dz) < 0.12f * height ? base + 0.2f * height : kNone;
  constexpr float tops[] = {1.f, 0.72f, 0.46f};
  constexpr float halves[] = {0.16f, 0.26f, 0.36f};
  // Three stacked tiers, each wider and lower than the one above, and the highest at dz wins. Each
  // falls by 0.45 of the height towards its edge. Where the top tier ends, the outline drops from
  // 0.55 to about 0.44 of the height, which makes the notched edge.
  for (int t = 0; t < 3; ++t) {
    const float w = halves[t] * height;
    if (std::abs(dz) < w) h = std::max(h, base + height * (tops[t] - 0.45f * std::abs(dz) / w));
  }
  return h;
}

// A saguaro: the trunk and two raised arms; the arms join the trunk low, where the dune in front hides the join.
float Cactus(float dz, float base, float height) {
  const float a = std::abs(dz);
  // The top is slightly domed: at the trunk's edge it is 4% of the height lower than in the
  // middle.
  if (a < 0.26f) return base + height * (1.f - 0.5f * (a / 0.26f) * (a / 0.26f) * 0.08f);
  // The arms differ in width and height, so the plant is not symmetric: at height 3.2 the left one
  // reaches base + 2.11 and the right one base + 1.66.
  if (dz < -0.6f && dz > -0.95f) return base + 0.66f * height;
  if (dz > 0.6f && dz < 0.92f) return base + 0.52f * height;
  // The low bar that joins arms and trunk. It has to be tested after them, since its range covers
  // theirs and would flatten the whole plant.
  if (a <= 0.95f) return base + 0.16f * height;
  return kNone;
}

// Buildings along a tile: widths and heights drawn from a seeded stream, so the skyline is the same every run.
std::vector<backdrop::Block> Skyline(float length, std::uint64_t seed, float minTop, float maxTop, float minWidth,
                                     float maxWidth) {
  engine::Random random(seed);
  std::vector<backdrop::Block> blocks;
  // Stopping maxWidth short of the end keeps the last building inside the tile whatever width it
  // draws. On the 100-unit tile with widths up to 8, the last left edge lies below 42.
  for (float z = -0.5f * length + 0.5f; z < 0.5f * length - maxWidth;) {
    const float width = random.Range(minWidth, maxWidth);
    blocks.push_back({z, width, random.Range(minTop, maxTop)});
    // A negative gap lets neighbours overlap by up to 0.6. Widths must stay above 0.6, or z might
    // not move forward and the loop might not end. The draws also have a fixed order (width, top,
    // gap); changing it changes the skyline of every seed.
    z += width + random.Range(-0.6f, 1.4f);
  }
  return blocks;
}

// Lit windows on the faces of some buildings.
void Windows(BackdropLayerSpec& layer, const std::vector<backdrop::Block>& blocks, float floor, std::uint64_t seed) {
  engine::Random random(seed);
  for (const backdrop::Block& b : blocks) {
    // Rows keep clear of the floor and the roof: with floor -3 and top 1 they fall at -1.8 and
    // -0.5, and the next, 0.8, is already above the limit of 0.2.
    for (float y = floor + 1.2f; y < b.top - 0.8f; y += 1.3f) {
      for (float z = b.left + 0.7f; z < b.left + b.width - 0.5f; z += 1.1f) {
        // A number is drawn for each window place, lit or not, so raising the share adds lights
        // without putting out those already lit.
        if (random.Value() < 0.42f) layer.panels.push_back({{0.08f, y, z}, {0.1f, 0.6f, 0.45f}});
      }
    }
  }
}

}  // namespace

BackdropStageSpec DefaultBackdrop() {
  const Color horizon = Hex("#CFEAF7");
  BackdropStageSpec stage{"Default", {}};
  auto hills = [&](const char* name, Depth depth, float base, std::vector<Wave> waves, float haze) {
    BackdropLayerSpec layer = Layer(name, depth);
    const float length = depth.length;
    // Captures by value because the function is returned and used after this call has ended;
    // references to base, waves and length would dangle.
    const Profile ground = [=](float z) { return backdrop::Waves(z, length, base, waves); };
    layer.silhouettes.push_back(Part(backdrop::Sample(length, 1.f, ground), Haze("#6CC04A", horizon, haze),
                                     Haze("#4E9A3A", horizon, haze), 0.6f));
    return std::pair{layer, ground};
  };

  // Nothing stands on the two farthest layers, so their ground functions are dropped.
  stage.layers.push_back(hills("Far hills", kFar, 4.f, {{2, 4.f, 0.3f}, {3, 2.f, 1.1f}, {5, 1.f, 2.f}}, 0.72f).first);
  stage.layers.push_back(hills("Hills", kMid, 0.5f, {{2, 2.5f, 1.7f}, {3, 1.2f, 0.4f}}, 0.52f).first);

  // The amplitudes bound the ground: -2.5 with 1.5 and 0.5 stays between -4.5 and -0.5.
  auto [wooded, woodedGround] = hills("Wooded hills", kNear, -2.5f, {{2, 1.5f, 0.9f}, {5, 0.5f, 0.2f}}, 0.32f);
  const Color treeFar = Haze("#3E7F2E", horizon, 0.36f);
  wooded.silhouettes.push_back(Part(StandingOn(kNear.length, woodedGround, {-22.f, -17.5f, -4.f, 9.f, 12.5f, 21.f},
                                               [](float dz, float base) { return RoundTree(dz, base, 2.4f, 1.3f); }),
                                    treeFar, treeFar, 3.f, -0.6f, kThin));
  // push_back copies the layer, so the trees have to be added before this point.
  stage.layers.push_back(wooded);

  auto [front, frontGround] = hills("Near hills", kFront, -4.2f, {{2, 0.9f, 2.2f}, {4, 0.4f, 0.5f}}, 0.12f);
  const Color treeNear = Haze("#3E7F2E", horizon, 0.1f);
  front.silhouettes.push_back(Part(StandingOn(kFront.length, frontGround, {-15.f, 4.f, 16.f},
                                              [](float dz, float base) { return RoundTree(dz, base, 3.f, 1.6f); }),
                                   treeNear, treeNear, 4.f, -0.6f, kThin));
  stage.layers.push_back(front);
  return stage;
}

BackdropStageSpec DesertBackdrop() {
  const Color horizon = Hex("#FCE3B0");
  BackdropStageSpec stage{"Desert", {}};

  BackdropLayerSpec mesas = Layer("Far mesas", kFar);
  // Sampled at 0.5, finer than the dunes, since the mesas' slopes are only 2 to 3 units wide.
  mesas.silhouettes.push_back(Part(backdrop::Sample(kFar.length, 0.5f,
                                                    [](float z) {
                                                      const float l = kFar.length;
                                                      float h = backdrop::Waves(z, l, 0.f, {{3, 0.6f, 0.3f}});
                                                      // Each mesa is a plateau scaled to its height, and
                                                      // the highest line wins. At z = -25, within 9 of
                                                      // this centre, h is 9; by z = -18 the slope has
                                                      // ended and the low plain shows again.
                                                      h = std::max(h, 9.f * backdrop::Plateau(z, -30.f, l, 9.f, 3.f));
                                                      h = std::max(h, 6.f * backdrop::Plateau(z, 18.f, l, 5.f, 2.5f));
                                                      return std::max(h, 11.f * backdrop::Plateau(z, 40.f, l, 4.f, 2.f));
                                                    }),
                                   Haze("#C98B4F", horizon, 0.58f), Haze("#B5763C", horizon, 0.62f), 1.2f));
  stage.layers.push_back(mesas);

  auto dunes = [&](const char* name, Depth depth, float base, std::vector<Wave> waves, float haze) {
    BackdropLayerSpec layer = Layer(name, depth);
    const float length = depth.length;
    const Profile ground = [=](float z) { return backdrop::Waves(z, length, base, waves); };
    layer.silhouettes.push_back(Part(backdrop::Sample(length, 1.f, ground), Haze("#E9C46A", horizon, haze),
                                     Haze("#D9A55A", horizon, haze), 0.5f));
    return std::pair{layer, ground};
  };
  stage.layers.push_back(dunes("Dunes", kMid, -1.f, {{2, 2.2f, 0.5f}, {3, 1.f, 2.6f}}, 0.45f).first);

  auto [cacti, cactiGround] = dunes("Dunes and cacti", kNear, -3.f, {{2, 1.4f, 1.2f}, {4, 0.5f, 0.1f}}, 0.28f);
  const Color cactusFar = Haze("#5C8A3A", horizon, 0.32f);
  // A cactus reaches 0.95 to each side, inside the default footprint of 1.2, so its base accounts
  // for the ground under both arms.
  cacti.silhouettes.push_back(Part(StandingOn(kNear.length, cactiGround, {-19.f, -2.f, 14.f, 23.f},
                                              [](float dz, float base) { return Cactus(dz, base, 3.2f); }),
                                   cactusFar, cactusFar, 4.f, -0.6f, kThin));
  stage.layers.push_back(cacti);

  auto [front, frontGround] = dunes("Near dunes", kFront, -4.5f, {{1, 0.8f, 0.3f}, {3, 0.5f, 1.9f}}, 0.08f);
  const Color cactusNear = Haze("#5C8A3A", horizon, 0.08f);
  front.silhouettes.push_back(Part(StandingOn(kFront.length, frontGround, {-9.f, 12.f},
                                              [](float dz, float base) { return Cactus(dz, base, 3.8f); }),
                                   cactusNear, cactusNear, 5.f, -0.6f, kThin));
  stage.layers.push_back(front);
  return stage;
}

BackdropStageSpec WinterBackdrop() {
  const Color horizon = Hex("#EEF4FA");
  BackdropStageSpec stage{"Winter", {}};
  // Centre and half width are in track units; the height is measured from the layer's base, not
  // from zero.
  struct Summit {
    float at, halfWidth, height;
  };
  // The white lip serves as the snow cap, and `snow` is its height.
  auto peaks = [&](const char* name, Depth depth, float base, std::vector<Summit> summits, float haze, float snow) {
    BackdropLayerSpec layer = Layer(name, depth);
    const float length = depth.length;
    layer.silhouettes.push_back(Part(backdrop::Sample(length, 0.5f,
                                                      [=](float z) {
                                                        float h = base;
                                                        for (const Summit& s : summits) {
                                                          // Summits do not add up where they meet; the higher
                                                          // slope wins, and base is the valley floor. On the
                                                          // far peaks z = -30 is 8 from the summit at -38,
                                                          // half its half width, so h = -2 + 14 * 0.5 = 5.
                                                          h = std::max(h, base + s.height * backdrop::Peak(z, s.at, length, s.halfWidth));
                                                        }
                                                        return h;
                                                      }),
                                     Haze("#FFFFFF", horizon, 0.1f), Haze("#6E7F91", horizon, haze), snow));
    return layer;
  };
  stage.layers.push_back(peaks("Far peaks", kFar, -2.f, {{-38.f, 16.f, 14.f}, {-12.f, 12.f, 10.f}, {10.f, 18.f, 17.f},
                                                          {36.f, 11.f, 9.f}},
                               0.6f, 3.5f));
  stage.layers.push_back(peaks("Peaks", kMid, -4.f, {{-25.f, 11.f, 9.f}, {0.f, 8.f, 6.f}, {22.f, 12.f, 10.f}}, 0.4f, 2.5f));

  auto pines = [&](const char* name, Depth depth, float base, std::vector<Wave> waves,
                   std::vector<float> at, float height, float haze) {
    BackdropLayerSpec layer = Layer(name, depth);
    const float length = depth.length;
    // Used twice, for the drawn snow and for the pines' bases, so this helper can return the layer
    // alone.
    const Profile ground = [=](float z) { return backdrop::Waves(z, length, base, waves); };
    layer.silhouettes.push_back(Part(backdrop::Sample(length, 1.f, ground), Hex("#FFFFFF"),
                                     Haze("#DCE6F0", horizon, haze), 0.8f));
    const Color pine = Haze("#2F5D50", horizon, haze);
    layer.silhouettes.push_back(Part(StandingOn(length, ground, at,
                                                [height](float dz, float b) { return Pine(dz, b, height); }),
                                     pine, pine, 6.f, -0.6f, kThin));
    return layer;
  };
  stage.layers.push_back(pines("Pine hills", kNear, -3.f, {{2, 1.2f, 0.6f}}, {-24.f, -21.f, -8.f, 3.f, 6.5f, 17.f, 20.f},
                               3.f, 0.36f));
  // Pines 3 apart stay separate: at height 3.8 the widest tier reaches 1.37 to each side.
  stage.layers.push_back(pines("Near pines", kFront, -4.6f, {{2, 0.6f, 1.3f}}, {-17.f, -6.f, 8.f, 11.f, 19.f}, 3.8f,
                               0.1f));
  return stage;
}

BackdropStageSpec RoadBackdrop() {
  const Color horizon = Hex("#98C1D9");
  BackdropStageSpec stage{"Road", {}};
  auto skyline = [&](const char* name, Depth depth, float floor, float minTop, float maxTop, float minWidth,
                     float maxWidth, float haze, std::uint64_t seed, bool windows) {
    BackdropLayerSpec layer = Layer(name, depth);
    // The same blocks feed the silhouette and the windows, which keeps the lights on the faces.
    const auto blocks = Skyline(depth.length, seed, minTop, maxTop, minWidth, maxWidth);
    layer.silhouettes.push_back(Part(backdrop::Blocks(depth.length, floor, blocks), Haze("#4A4E54", horizon, haze),
                                     Haze("#2E3136", horizon, haze), 0.3f));
    if (windows) {
      // A seed of its own, so changes to the windows never move the buildings.
      Windows(layer, blocks, floor, seed + 1);
      // Half the haze of the walls, so the lights stand out more than the faces they are on.
      layer.panelColor = Haze("#FFE08A", horizon, haze * 0.5f);
    }
    return layer;
  };
  stage.layers.push_back(skyline("Far skyline", kFar, -2.f, 4.f, 16.f, 4.f, 8.f, 0.62f, 11, false));
  stage.layers.push_back(skyline("Skyline", kMid, -3.f, 1.f, 10.f, 3.f, 6.f, 0.42f, 23, true));
  stage.layers.push_back(skyline("Near buildings", kNear, -4.f, -1.f, 5.f, 3.f, 5.5f, 0.22f, 37, true));

  BackdropLayerSpec street = Layer("Lamp posts", kFront);
  const float length = kFront.length;
  street.silhouettes.push_back(Part(backdrop::Sample(length, 1.f,
                                                     [=](float z) { return backdrop::Waves(z, length, -5.2f, {{4, 0.1f, 0.f}}); }),
                                    Hex("#5C6168"), Hex("#4A4E54"), 0.3f));
  std::vector<backdrop::Block> poles;
  // Poles fall at -19, -8, 3 and 14. The tile is 44 long, four times 11, so the spacing also holds
  // across the joint.
  for (float z = -0.5f * length + 3.f; z < 0.5f * length - 1.f; z += 11.f) {
    poles.push_back({z, 0.25f, 0.6f});
    // Centred on the 0.25-wide pole; 0.78 is the pole's top, 0.6, plus half the lamp's height of
    // 0.36.
    street.panels.push_back({{-0.75f, 0.78f, z + 0.125f}, {0.3f, 0.36f, 0.7f}});  // the lamp on top
  }
  street.panelColor = Hex("#FFE08A");
  // The floor of -6 lies below the street's lowest point, -5.3, so the line between the poles
  // stays hidden.
  street.silhouettes.push_back(Part(backdrop::Blocks(length, -6.f, poles), Hex("#3A3E44"), Hex("#3A3E44"), 0.3f, -0.6f, 0.3f));
  stage.layers.push_back(street);
  return stage;
}

// The position in this list is the stage index, so a stage put in the middle shifts those after
// it.
std::vector<BackdropStageSpec> StageBackdrops() {
  return {DefaultBackdrop(), DesertBackdrop(), WinterBackdrop(), RoadBackdrop()};
}

}  // namespace crag
