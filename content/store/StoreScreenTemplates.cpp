/*
 * Registers the store and cross-promotion templates together; the store screen's name alone serves
 * as the sign that all are already registered.
 */
#include "content/store/StoreScreenTemplates.h"

#include "content/screens/ScreenTemplates.h"
#include "content/store/CrossPromotionScreenTemplate.h"
#include "content/store/InAppPurchaseScreenTemplate.h"
#include "engine/asset/AssetDatabase.h"

namespace crag {

void StoreScreens::Register() {
  if (engine::AssetDatabase::HasTemplate(InAppPurchase)) return;
  RegisterInAppPurchaseTemplates();
  RegisterCrossPromotionTemplate();
}

}  // namespace crag
