/*
 * Runs the reduce, merge and wave commands from an argument list. Run splits the words from the
 * options, turns the option values into numbers and calls the command's function, whose return
 * value becomes the exit code. The commands load their levels through ReadLevel and give up with 1
 * at the first failure, before any output is written. Results go to `out`, usage errors to `err`,
 * and file errors to the log.
 */
#include "tools/leveltool/LevelTool.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <ostream>

#include <fmt/format.h>

#include "devtools/leveltools/LevelPathWaveAdder.h"
#include "devtools/leveltools/LevelSplines.h"
#include "engine/core/World.h"
#include "engine/io/Json.h"
#include "engine/log/Log.h"
#include "tools/levelgen/LevelFileWriter.h"
#include "tools/leveltool/LevelFiles.h"

namespace leveltool {
namespace {

using Args = std::vector<std::string>;

std::optional<float> Number(const std::string& text) {
  float value = 0.f;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number has to take up the whole text, so "0.5x" and an empty text are both refused.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Splits ARGS into positional words and "--name value" options; false on an option without its value.
bool Split(const Args& args, Args& words, std::vector<std::pair<std::string, std::string>>& options) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    // Only a double dash marks an option; a word with a single dash counts as positional.
    if (!args[i].starts_with("--")) {
      words.push_back(args[i]);
      continue;
    }
    if (i + 1 >= args.size()) return false;
    // The next argument is taken as the value whatever it looks like, so "--from -1" gives the
    // value "-1".
    options.emplace_back(args[i].substr(2), args[i + 1]);
    ++i;
  }
  return true;
}

// To a thousandth, as the level files are written.
double Rounded(float v) { return std::round(static_cast<double>(v) * 1000.0) / 1000.0 + 0.0; }
// The + 0.0 in Rounded matters here: -0.0002 rounds to negative zero, and adding zero makes it
// print without the sign.
engine::Json Vec(engine::Vector3 v) { return engine::Json::array({Rounded(v.x), Rounded(v.y), Rounded(v.z)}); }

// One entry of a list to a line, so a long gizmo list stays readable.
std::string ListText(const engine::Json& items) {
  if (items.empty()) return "[]";
  std::string text = "[\n";
  // dump() without an indent keeps an item on one line, and the last item gets no comma.
  for (std::size_t i = 0; i < items.size(); ++i) text += "    " + items[i].dump() + (i + 1 < items.size() ? ",\n" : "\n");
  return text + "  ]";
}

int Reduce(const Args& words, float tolerance, std::ostream& out) {
  const std::optional<crag::LevelSegmentData> level = ReadLevel(words[0]);
  if (!level) return 1;
  // ReduceLevel changes the segment in place, so it gets a copy and the level as read stays
  // untouched.
  crag::LevelSegmentData reduced = *level;
  std::vector<crag::ReductionReport> report;
  if (!crag::ReduceLevel(reduced, tolerance, report)) return 1;
  // Passing the level's own path as the input is what makes WriteOutput keep a backup when both
  // words name the same file.
  if (!WriteOutput(words[0], words[1], levelgen::SegmentText(reduced))) return 1;
  // Printed after the write, so a report on `out` means that the file is there.
  for (const crag::ReductionReport& r : report) {
    out << fmt::format("{}: {} -> {} points, farthest dropped point {} from the path\n", r.spline, r.pointsBefore,
                       r.pointsAfter, levelgen::FormatNumber(r.worstDistance));
  }
  out << "wrote " << words[1] << "\n";
  return 0;
}

int Merge(const Args& words, std::ostream& out) {
  std::vector<crag::LevelSegmentData> segments;
  // words[0] is the output and the levels follow it. They are joined in the order given.
  for (std::size_t i = 1; i < words.size(); ++i) {
    // Reduce may replace its input because the result is still a level. A merged spline is not
    // one, so here the same path is an error, found before anything is written.
    if (IsSameFile(words[i], words[0])) {
      engine::Log::Error("The merged spline would replace the level {}; name a new file", words[i]);
      return 1;
    }
    std::optional<crag::LevelSegmentData> level = ReadLevel(words[i]);
    if (!level) return 1;
    segments.push_back(std::move(*level));
  }
  const std::vector<engine::SplinePoint> merged = crag::MergeLevelPaths(segments);
  if (merged.empty()) return 1;
  // The empty input path turns the backup off; the loop above has already ruled out that the
  // output is one of the levels.
  if (!WriteOutput({}, words[0], SplineFileText("Stage", merged))) return 1;
  out << fmt::format("merged {} segments into {} points: wrote {}\n", segments.size(), merged.size(), words[0]);
  return 0;
}

int Wave(const Args& words, float from, float to, std::ostream& out) {
  const std::optional<crag::LevelSegmentData> level = ReadLevel(words[0]);
  if (!level) return 1;
  const crag::LevelSplines splines = crag::BuildLevelSplines(*level);
  auto* marker = engine::GameObject::Create("Wave")->AddComponent<crag::LevelPathWaveAdder>();
  // The marker needs its path and range before ReBuild, and its size, position and gizmos are read
  // only after it.
  marker->_splineComputer = splines.profile;
  marker->positionOnSpline = {from, to};
  marker->ReBuild();
  crag::Gizmos gizmos;
  marker->DrawGizmos(gizmos);
  engine::Json spheres = engine::Json::array();
  for (const crag::GizmoSphere& s : gizmos.spheres) spheres.push_back({{"center", Vec(s.center)}, {"radius", Rounded(s.radius)}});
  engine::Json lines = engine::Json::array();
  for (const crag::GizmoLine& l : gizmos.lines) lines.push_back({{"from", Vec(l.from)}, {"to", Vec(l.to)}});
  // The outer object is put together by hand so that ListText can set the lists one entry to a
  // line, which a plain dump() of the whole would not do.
  out << "{\n  \"size\": " << engine::Json(Rounded(marker->size)).dump() << ",\n  \"position\": "
      << Vec(marker->transform()->position()).dump() << ",\n  \"spheres\": " << ListText(spheres)
      << ",\n  \"lines\": " << ListText(lines) << "\n}\n";
  return 0;
}

}  // namespace

const char* Usage() {
  return "usage: leveltool reduce LEVEL OUT [--tolerance T]\n"
         "       leveltool merge OUT LEVEL...\n"
         "       leveltool wave LEVEL --from P --to P\n"
         "\n"
         "  reduce  thins the level's splines (ground profile, bridge decks, skip paths) with the\n"
         "          Ramer-Douglas-Peucker rule in the y-z plane: a point stays when it lies farther than T\n"
         "          (default 0.5, never negative) from the chord of its span. Writes the level to OUT; when\n"
         "          OUT is LEVEL itself the original is kept as LEVEL.bak first.\n"
         "  merge   chains the levels' ground paths end to end, as a run plays them, and writes the merged\n"
         "          spline (world space, joins kept twice) to OUT, which must not be one of the levels.\n"
         "  wave    puts a wave marker on the level's ground path from percent P to percent P (0..1) and\n"
         "          prints its size, position and gizmos as JSON.\n"
         "\n"
         "Level files are the game's segment files (assets/levels/*.json). Exit code 0 done, 1 failed, 2 usage.\n";
}

int Run(const Args& args, std::ostream& out, std::ostream& err) {
  // Help that was asked for goes to `out` with code 0; a call without arguments is a usage error
  // and goes to `err` with code 2.
  if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    (args.empty() ? err : out) << Usage();
    return args.empty() ? 2 : 0;
  }
  Args words;
  std::vector<std::pair<std::string, std::string>> options;
  if (!Split(Args(args.begin() + 1, args.end()), words, options)) {
    err << "an option lacks its value\n" << Usage();
    return 2;
  }
  float tolerance = 0.5f;
  // Optional, because 0 is a valid percent and has to differ from an option that was not given.
  // The tolerance has a default instead.
  std::optional<float> from;
  std::optional<float> to;
  // Read in order, so an option given twice keeps its last value: "--tolerance 1 --tolerance 2"
  // leaves 2.
  for (const auto& [name, value] : options) {
    const std::optional<float> number = Number(value);
    if (!number || (name != "tolerance" && name != "from" && name != "to")) {
      err << "unknown option or bad number: --" << name << " " << value << "\n" << Usage();
      return 2;
    }
    if (name == "tolerance") {
      tolerance = *number;
    } else {
      (name == "from" ? from : to) = *number;
    }
  }
  // Made once the options have passed and kept until the command returns, so it outlives Wave's
  // use of the marker object.
  engine::World world;
  const std::string& command = args[0];
  // The word counts are part of the match, so a known command with too few or too many words falls
  // through to the usage text. Merge accepts a single level, as two words are enough.
  if (command == "reduce" && words.size() == 2) return Reduce(words, tolerance, out);
  if (command == "merge" && words.size() >= 2) return Merge(words, out);
  // Both ends of the range are required, which also makes the two dereferences valid.
  if (command == "wave" && words.size() == 1 && from && to) return Wave(words, *from, *to, out);
  err << Usage();
  return 2;
}

}  // namespace leveltool
