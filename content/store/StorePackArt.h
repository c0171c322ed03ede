#pragma once
// The store packs' pictures, drawn from code: a pile of gold coins or cyan diamonds, bigger for bigger packs.
// Named "pack_<coins|diamonds>_<small|medium|large>"; another name gives no picture.

#include <memory>
#include <string_view>

namespace engine {
class Sprite;
}

namespace crag {

struct StorePackArt {
  [[nodiscard]] static std::shared_ptr<engine::Sprite> Picture(std::string_view name);
};

}  // namespace crag
