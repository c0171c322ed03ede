/*
 * A tap passes url as it stands to the engine and ignores the result.
 */
#include "services/privacy/LinkOpener.h"

#include "engine/app/Application.h"

namespace crag {

void LinkOpener::OnPointerClick(engine::PointerEventData& /*eventData*/) { (void)engine::Application::OpenURL(url); }

}  // namespace crag
