#pragma once
// The look of one badge: its picture and its text.

#include <memory>
#include <string>

#include "engine/render/Texture2D.h"

namespace crag {

struct FlagInfo {
  std::shared_ptr<engine::Sprite> sprite;
  std::string text;
};

}  // namespace crag
