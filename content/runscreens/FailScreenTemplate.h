#pragma once

namespace crag {

// After the offer and the ad-break templates, which it refers to.
void RegisterFailScreenTemplate();

}  // namespace crag
