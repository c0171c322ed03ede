/*
 * Declares the calls for starting the service, offering a panel ad and opening the icon ad. Init
 * comes first, since the ads arrive later; IsIconReady tells when InstantShow has a link to open.
 */
#pragma once
// What a driver asks of the cross-promotion service.

#include <memory>
#include <string>

#include "engine/render/Texture2D.h"
#include "services/inhouseads/AdEntry.h"

namespace crag {

class AdPanel;

class IInHouseAdService {
 public:
  virtual ~IInHouseAdService() = default;
  virtual void Init(const std::string& baseUrl) = 0;
  virtual void Show(AdPanel* panel) = 0;
  virtual void InstantShow() = 0;
  [[nodiscard]] virtual bool IsIconReady() const = 0;
  [[nodiscard]] virtual std::shared_ptr<engine::Sprite> GetAdIcon() const = 0;
  [[nodiscard]] virtual InHouseAdStyle Style() const = 0;
  virtual void SetStyle(InHouseAdStyle style) = 0;
};

}  // namespace crag
