/*
 * Collects rejected values as text and writes them as a single warning. Accept adds to problems_,
 * and Report joins and empties it, so a reused checker reports only what was noted since.
 */
#include "framework/utility/RangeCheck.h"

#include <fmt/format.h>

#include "engine/log/Log.h"

namespace crag {

bool RangeCheck::Accept(std::string_view name, double value, ValueRange range) {
  if (range.Contains(value)) return true;
  problems_.push_back(fmt::format("{} {} is outside [{}, {}]", name, value, range.min, range.max));
  return false;
}

void RangeCheck::Report(std::string_view consequence) {
  if (problems_.empty()) return;
  std::string joined;
  for (const std::string& problem : problems_) {
    if (!joined.empty()) joined += "; ";
    joined += problem;
  }
  engine::Log::Warning("{}: {}; {}", subject_, joined, consequence);
  problems_.clear();
}

}  // namespace crag
