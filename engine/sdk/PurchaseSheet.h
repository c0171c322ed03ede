#pragma once
// The sandbox store's confirmation sheet: a light card at the bottom of the window with the product's title and
// the store's price, what the sandbox will answer, and BUY / CANCEL. BUY goes on with the outcome the test
// controls set; CANCEL cancels. It waits for the player (a store sheet has no time-out), tells the store once and
// removes itself.
//
// Buttons carry names scripted input can press: "ConfirmSandboxPurchaseButton", "CancelSandboxPurchaseButton".

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class Button;
class SandboxStore;
struct Product;

class PurchaseSheet final : public Behaviour {
 public:
  static constexpr int kCanvasOrder = 1002;  // above the ads' and the review sheet's canvases
  static constexpr std::string_view kBuyButton = "ConfirmSandboxPurchaseButton";
  static constexpr std::string_view kCancelButton = "CancelSandboxPurchaseButton";

  // A sheet for `product` under a new object that outlives scene changes.
  static PurchaseSheet* Show(SandboxStore& store, const Product& product, std::string_view outcomeText);
  // What BUY (true) or CANCEL (false) does.
  void Answer(bool buy);

  [[nodiscard]] const std::string& ProductId() const { return productId_; }
  [[nodiscard]] Button* BuyButton() const { return buy_.get(); }
  [[nodiscard]] Button* CancelButton() const { return cancel_.get(); }

 private:
  void Build(const Product& product, std::string_view outcomeText);

  SandboxStore* store_ = nullptr;
  std::string productId_;
  Ref<Button> buy_;
  Ref<Button> cancel_;
  bool answered_ = false;
};

}  // namespace engine
