#pragma once
// The two kinds of cross-promotion ads read from the ad list: panel ads (a title and a picture in a pop-up)
// and icon ads (an icon on a small button). The pictures are not in the list; they are downloaded afterwards.

#include <memory>
#include <string>

#include "engine/render/Texture2D.h"

namespace crag {

struct AdEntry {
  int Id = 0;
  std::string Title;
  std::string Image;
  std::shared_ptr<engine::Sprite> ImageSprite;
  bool IsDownloaded = false;
  std::string Link;
};

struct AdIconEntry {
  int Id = 0;
  std::string Title;
  std::string Icon;
  std::string Image;  // in the list, not shown
  std::shared_ptr<engine::Sprite> ImageSprite;
  std::shared_ptr<engine::Sprite> IconSprite;
  bool IsDownloaded = false;
  std::string Link;
};

enum class InHouseAdStyle : int { InOrder = 0, Random = 1 };

}  // namespace crag
