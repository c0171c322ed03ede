/*
 * Offers debug actions that change amounts through the manager, so listeners hear them like any
 * other change. The manager creates this object when it wakes, and registers and unregisters it as
 * it is enabled and disabled. The currency and booster actions do nothing when the manager
 * reference is null.
 */
#include "framework/resources/NorvaneResourceDebugOptions.h"

#include <limits>

#include "engine/app/Application.h"
#include "framework/resources/NorvaneResourceManager.h"
#include "framework/saveload/SaveLoadController.h"

namespace crag {
namespace {

// The delta that brings `current` to zero; the most negative int has no positive twin.
int Negated(int current) { return current == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -current; }

}  // namespace

NorvaneResourceDebugOptions::NorvaneResourceDebugOptions(NorvaneResourceManager* owner) : manager(owner) {}

// The last argument is the group an action is listed under.
void NorvaneResourceDebugOptions::DescribeOptions(Description& description) const {
  description.AddAction("AddMillionCoins", &NorvaneResourceDebugOptions::AddMillionCoins, "Coins");
  description.AddAction("ResetCoins", &NorvaneResourceDebugOptions::ResetCoins, "Coins");
  description.AddAction("AddThousandDiamonds", &NorvaneResourceDebugOptions::AddThousandDiamonds, "Diamonds");
  description.AddAction("ResetDiamonds", &NorvaneResourceDebugOptions::ResetDiamonds, "Diamonds");
  description.AddAction("ResetSavedData", &NorvaneResourceDebugOptions::ResetSavedData, "Saved data");
  description.AddAction("AddJumpBooster", &NorvaneResourceDebugOptions::AddJumpBooster, "Boosters");
}

void NorvaneResourceDebugOptions::AddMillionCoins() {
  if (manager) manager->SaveResource(ResourceType::Coin, 1'000'000);
}

void NorvaneResourceDebugOptions::ResetCoins() {
  // SaveResource adds rather than sets, so a reset adds the opposite of the balance: 1250 coins
  // get a delta of -1250 and end at 0.
  if (manager) manager->SaveResource(ResourceType::Coin, Negated(manager->GetResource(ResourceType::Coin)));
}

void NorvaneResourceDebugOptions::AddThousandDiamonds() {
  if (manager) manager->SaveResource(ResourceType::Diamond, 1000);
}

void NorvaneResourceDebugOptions::ResetDiamonds() {
  if (manager) manager->SaveResource(ResourceType::Diamond, Negated(manager->GetResource(ResourceType::Diamond)));
}

// This bypasses the manager, so no OnResourceChanged is raised for the deleted amounts. The
// deletion must come before the quit request.
void NorvaneResourceDebugOptions::ResetSavedData() {
  SaveLoadController::DeleteAll();
  engine::Application::Quit();
}

void NorvaneResourceDebugOptions::AddJumpBooster() {
  // The text overload takes the complete key, prefix included: "ResourceJump" is the key of a
  // record named "Jump". Its count grows by 50 per call.
  if (manager) manager->SaveResource("ResourceJump", 50);
}

}  // namespace crag
