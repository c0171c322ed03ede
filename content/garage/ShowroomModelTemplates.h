#pragma once
// The showroom's vehicle models, one template per vehicle, "GarageModel_" + the vehicle's name
// ("GarageModel_Jeep" for the template "Vehicle_Jeep"). A model is the vehicle's own meshes (shared with its run
// template, so the two never drift apart) without any physics, standing on the floor line at its root, turned to
// show its near side and a little of its front; all its meshes share one garage material whose brightness
// follows "_Garage_Light_Amount" and whose shine follows "_Shine_Curve".
//
// Each model carries its spot (a pool of light on the floor and a soft beam, shown while it is selected), the
// "OnSelected" hop, and a world-space board turned to the camera: the name plate, and while the vehicle is
// locked a panel with the padlock, the price, the booster gift and the world-space buy button "ModelBuyButton". A
// purchase plays the board's "OnPurchase" animation, which takes the lock panel away.

#include <string>
#include <string_view>

namespace crag {

inline constexpr std::string_view ShowroomModelPrefix = "GarageModel_";
inline constexpr std::string_view ModelBuyButtonName = "ModelBuyButton";

// "Vehicle_Jeep" -> "GarageModel_Jeep".
[[nodiscard]] std::string ShowroomModelTemplateName(std::string_view vehicleTemplate);
// Registers one model per vehicle blueprint (and the vehicle templates they copy, when nothing has yet); later
// calls do nothing.
void RegisterShowroomModelTemplates();

}  // namespace crag
