#pragma once
// The world-space board over a showroom model: the name plate and the lock panel (padlock, price, booster gift,
// "ModelBuyButton"), turned to the camera. The board's animator takes the lock panel away on "OnPurchase".

namespace engine {
class GameObject;
}

namespace crag {

class OnModelCarScript;
struct VehicleBlueprint;

void BuildShowroomModelBoard(engine::GameObject& root, OnModelCarScript& model, const VehicleBlueprint& blueprint);

}  // namespace crag
