#include "devtools/leveltools/MergeChildSplines.h"

#include <vector>

#include "devtools/leveltools/SplineWorldPoints.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace crag {

bool MergeChildSplines::CreateMergedSpline() {
  std::vector<const engine::SplineComputer*> children;
  for (engine::Transform* child : transform()->children()) {
    if (const auto* spline = child->gameObject()->GetComponent<engine::SplineComputer>()) children.push_back(spline);
  }
  if (children.empty()) {
    engine::Log::Write(engine::LogLevel::Error, "MergeChildSplines: no direct child carries a spline; nothing merged",
                       gameObject()->name());
    return false;
  }
  engine::SplineComputer* own = GetComponent<engine::SplineComputer>();
  if (!own) {
    own = gameObject()->AddComponent<engine::SplineComputer>();
    own->spline.SetType(children.front()->spline.type());
  }
  splineComputer = own;
  std::vector<engine::SplinePoint> merged;
  for (const engine::SplineComputer* child : children) {
    const std::vector<engine::SplinePoint> points = GetWorldPoints(*child);
    merged.insert(merged.end(), points.begin(), points.end());
  }
  SetWorldPoints(*own, std::move(merged));
  return true;
}

}  // namespace crag
