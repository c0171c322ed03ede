/*
 * Turns a stage style and a segment kind into finished segment data. The segment's name seeds an
 * Rng, Shape lays features on a ProfileBuilder until the room runs out, and Finish copies the
 * ground and bridges out and has the pickups placed. The same Rng runs through shaping and then
 * pickups, so one draw more or less shifts what follows in that segment, while segments with other
 * names keep their own streams. The tutorial skips Shape and is laid out with fixed numbers.
 */
#include "tools/levelgen/SegmentRecipes.h"

#include <algorithm>
#include <cmath>

#include "tools/levelgen/PickupPlacer.h"
#include "tools/levelgen/ProfileBuilder.h"
#include "tools/levelgen/Rng.h"

namespace levelgen {
namespace {

constexpr float kLeadIn = 12.f;   // level ground at both ends, so any two segments join smoothly
constexpr float kLeadOut = 16.f;

float Draw(Rng& rng, float min, float max) { return static_cast<float>(rng.Range(min, max)); }

constexpr float kPi = 3.14159265f;

float Tan(float degrees) { return std::tan(degrees * kPi / 180.f); }

void Hill(ProfileBuilder& b, const StageStyle& s, Rng& rng, bool allowDip) {
  // The width comes first because it caps the height: a hill 30 wide at 18 degrees can be about
  // 3.1 high, even when 5 is drawn.
  const float width = Draw(rng, s.hillWidthMin, s.hillWidthMax);
  // A raised cosine of height h over width w is steepest at pi h / w.
  float height = std::min(Draw(rng, s.hillHeightMin, s.hillHeightMax), width * Tan(s.hillMaxDegrees) / kPi);
  // Without allowDip the chance is not drawn at all, so the flag also changes the draws that
  // follow. A dip is shallower than the hill would be: 5 becomes -3.
  if (allowDip && rng.Chance(0.3)) height = -height * 0.6f;
  b.Bump(width, height);
}

void Bumps(ProfileBuilder& b, const StageStyle& s, Rng& rng, int count) {
  for (int i = 0; i < count; ++i) {
    b.Bump(s.bumpWidth, s.bumpHeight * Draw(rng, 0.7f, 1.f));
    b.Flat(Draw(rng, 2.f, 6.f));
  }
}

void Climb(ProfileBuilder& b, const StageStyle& s, Rng& rng, float steepness) {
  // `steepness` scales the angle and not the rise, so a lower value makes the same climb longer.
  b.Climb(Draw(rng, s.climbRiseMin, s.climbRiseMax), s.maxClimbDegrees * steepness, s.straightRamps);
}

void Descent(ProfileBuilder& b, const StageStyle& s, Rng& rng) {
  b.Climb(-Draw(rng, s.climbRiseMin, s.climbRiseMax) * 0.8f, s.maxClimbDegrees * 0.7f, s.straightRamps);
}

void Kicker(ProfileBuilder& b, const StageStyle& s, Rng& rng) {
  // The ramp h t^2 over L leaves the lip at slope 2h / L.
  const float height = std::min(s.kickerHeight * Draw(rng, 0.85f, 1.15f), s.kickerRamp * Tan(s.kickerMaxDegrees) / 2.f);
  b.Kicker(s.kickerRamp, height, s.landingLength, s.landingDrop);
}

void Chasm(ProfileBuilder& b, const StageStyle& s, Rng& rng) {
  b.Chasm(Draw(rng, s.chasmWidthMin, s.chasmWidthMax), s.chasmDepth, s.deckSag);
}

float EndOf(const StageStyle& s, SegmentKind kind) { return kind == SegmentKind::LongFlat ? s.length * 1.5f : s.length; }

void Shape(ProfileBuilder& b, const StageStyle& s, SegmentKind kind, Rng& rng) {
  const float end = EndOf(s, kind) - kLeadOut;
  // Each feature is added only while it still fits before the lead-out.
  const auto room = [&b, end](float needed) { return b.z() + needed < end; };
  b.Flat(kLeadIn);
  switch (kind) {
    case SegmentKind::RollingHills:
      // By default `end` is 440 - 16 = 424 and a round asks for 60 + 12, so a new one starts while
      // z is below 352.
      while (room(s.hillWidthMax + 12.f)) {
        Hill(b, s, rng, true);
        if (rng.Chance(0.35)) Bumps(b, s, rng, 2);
        b.Flat(Draw(rng, 2.f, 10.f));
      }
      break;
    case SegmentKind::SteepClimbs:
      // The 140 is the same for all stages, while climb lengths follow the style. A round of long
      // climbs can therefore run past it, and the segment then ends later than its nominal length.
      while (room(140.f)) {
        b.Flat(Draw(rng, 8.f, 14.f));
        Climb(b, s, rng, 0.85f);
        b.Flat(Draw(rng, 10.f, 18.f));
        Climb(b, s, rng, 1.f);
        b.Flat(Draw(rng, 12.f, 20.f));
        if (rng.Chance(0.5)) Hill(b, s, rng, false);
        // One descent gives back less than the two climbs gained, so the ground rises from round
        // to round: by default at least 12 up against at most 9.6 down.
        Descent(b, s, rng);
      }
      break;
    case SegmentKind::Jumps:
      while (room(s.kickerRamp + s.landingLength + 70.f)) {
        b.Flat(Draw(rng, 18.f, 28.f));
        Kicker(b, s, rng);
        // A default jump ends about 2.5 lower than it began. The climb below regains 5 - 1.25 =
        // 3.75 in some six rounds out of ten, which roughly balances over a run of jumps.
        b.Flat(Draw(rng, 10.f, 16.f));
        // Win back the height the landing lost, so a run of jumps does not sink ever lower.
        if (rng.Chance(0.6)) b.Climb(s.landingDrop - s.kickerHeight * 0.5f, s.maxClimbDegrees * 0.6f, s.straightRamps);
        if (rng.Chance(0.4)) Hill(b, s, rng, false);
      }
      break;
    case SegmentKind::Bridges:
      while (room(s.chasmWidthMax + s.hillWidthMax + 40.f)) {
        b.Flat(Draw(rng, 10.f, 18.f));
        Chasm(b, s, rng);
        b.Flat(Draw(rng, 8.f, 14.f));
        // The chasm and the flats have used up room since the loop's test, so the hill is tested
        // again on its own.
        if (room(s.hillWidthMax + 20.f)) Hill(b, s, rng, false);
      }
      break;
    case SegmentKind::LongFlat:
      while (room(90.f)) {
        b.Flat(Draw(rng, 30.f, 50.f));
        if (rng.Chance(0.5)) {
          b.Bump(Draw(rng, 50.f, 90.f), Draw(rng, 0.4f, 1.2f) * (rng.Chance(0.5) ? 1.f : -1.f));
        } else {
          Bumps(b, s, rng, 3);
        }
      }
      break;
    case SegmentKind::Mixed: {
      // Only the starting feature is random; after it the four take turns. A first of 2 gives
      // kicker, chasm, hill, climb and then kicker again, so no feature follows itself and none
      // comes more than twice in the 8 rounds.
      const int first = rng.Int(0, 3);
      for (int i = 0; i < 8 && room(s.hillWidthMax + s.landingLength + 60.f); ++i) {
        b.Flat(Draw(rng, 8.f, 16.f));
        switch ((first + i) % 4) {
          case 0: Hill(b, s, rng, true); break;
          case 1: Climb(b, s, rng, 0.9f); break;
          case 2: Kicker(b, s, rng); break;
          case 3: Chasm(b, s, rng); break;
        }
      }
      break;
    }
  }
  // The last feature may have run past its room: the lead-out is always there.
  b.FlatTo(std::max(EndOf(s, kind), b.z() + kLeadOut));
}

PickupPlan PlanFor(const StageStyle& s, SegmentKind kind) {
  PickupPlan plan;
  plan.canisterSpacing = s.canisterSpacing;
  // Rolling hills and the long flat are built from bumps and level ground alone, which note no
  // hard stretch for a skip zone to cover.
  plan.skipZone = kind == SegmentKind::SteepClimbs || kind == SegmentKind::Bridges || kind == SegmentKind::Mixed;
  // These are the two kinds whose recipes build kickers, and so the ones that have landings.
  plan.jumpArcs = kind == SegmentKind::Jumps || kind == SegmentKind::Mixed;
  return plan;
}

crag::LevelSegmentData Finish(std::string name, const StageStyle& s, std::string kind, const ProfileBuilder& b,
                              const PickupPlan& plan, Rng& rng) {
  crag::LevelSegmentData data;
  data.name = std::move(name);
  data.stage = s.name;
  data.kind = std::move(kind);
  data.profile = b.points();
  // The builder holds its origin point from the start, so front() and back() are valid even for a
  // profile without features.
  data.start = data.profile.front();
  data.end = data.profile.back();
  data.bridges = b.bridges();
  // Comes last because the placer is handed `data` itself, by now with its profile, ends and
  // bridges filled in.
  PlacePickups(data, b, s, plan, rng);
  return data;
}

}  // namespace

const std::vector<SegmentKind>& AllKinds() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference.
  static const std::vector<SegmentKind> kinds = {SegmentKind::RollingHills, SegmentKind::SteepClimbs,
                                                 SegmentKind::Jumps,        SegmentKind::Bridges,
                                                 SegmentKind::LongFlat,     SegmentKind::Mixed};
  return kinds;
}

const std::vector<SegmentKind>& HardKinds() {
  static const std::vector<SegmentKind> kinds = {SegmentKind::RollingHills, SegmentKind::SteepClimbs,
                                                 SegmentKind::Jumps, SegmentKind::Mixed};
  return kinds;
}

std::string KindName(SegmentKind kind) {
  switch (kind) {
    case SegmentKind::RollingHills: return "RollingHills";
    case SegmentKind::SteepClimbs: return "SteepClimbs";
    case SegmentKind::Jumps: return "Jumps";
    case SegmentKind::Bridges: return "Bridges";
    case SegmentKind::LongFlat: return "LongFlat";
    case SegmentKind::Mixed: return "Mixed";
  }
  // Reached only by a value outside the enum.
  return "Unknown";
}

std::string SegmentName(const StageStyle& style, int index, SegmentKind kind) {
  return style.name + "_" + std::to_string(index) + "_" + KindName(kind);
}

crag::LevelSegmentData MakeSegment(const StageStyle& style, int index, SegmentKind kind) {
  const std::string name = SegmentName(style, index, kind);
  // The name is the seed, so changing a stage's name, an index or a kind's name also reshapes the
  // ground.
  Rng rng(Rng::SeedOf(name));
  ProfileBuilder builder;
  Shape(builder, style, kind, rng);
  return Finish(name, style, KindName(kind), builder, PlanFor(style, kind), rng);
}

crag::LevelSegmentData MakeHardSegment(const StageStyle& style, int index, SegmentKind kind) {
  const StageStyle hard = HardStyleOf(style);
  // The hard style keeps the stage's name, and "_Hard" gives this segment a different seed from
  // the plain one of the same kind.
  const std::string name = style.name + "_" + std::to_string(index) + "_Hard" + KindName(kind);
  Rng rng(Rng::SeedOf(name));
  ProfileBuilder builder;
  Shape(builder, hard, kind, rng);
  PickupPlan plan = PlanFor(hard, kind);
  // HardStyleOf leaves the stage's canister spacing as it was, so it has to be cleared here, after
  // PlanFor has copied it.
  plan.canisterSpacing = 0.f;
  return Finish(name, hard, "Hard" + KindName(kind), builder, plan, rng);
}

crag::LevelSegmentData MakeTutorialSegment(const StageStyle& style) {
  // The ground below uses no draws and nothing from `style`; both matter only in Finish.
  Rng rng(Rng::SeedOf("Tutorial"));
  ProfileBuilder b;
  b.Flat(30.f);
  b.Bump(40.f, 1.5f);
  b.Flat(20.f);
  b.Climb(4.f, 14.f, false);
  b.Flat(24.f);
  // A kicker that throws the vehicle into the air: the lean lesson starts just past its lip.
  b.Kicker(10.f, 2.5f, 30.f, 2.5f);
  b.Flat(16.f);
  b.Climb(-3.f, 12.f, false);
  // The features end near z = 215, which leaves about 105 of level ground at the end.
  b.FlatTo(320.f);
  PickupPlan plan;
  plan.canisterSpacing = 320.f;
  return Finish("Tutorial", style, "Tutorial", b, plan, rng);
}

}  // namespace levelgen
