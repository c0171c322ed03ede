/*
 * Starts the social SDK and records its answer for the loading sequence. Run registers two
 * callbacks that each post to the main thread and resolve the component there, so an answer
 * arriving after its destruction is ignored; OnInitComplete then sets the flags that IsFinished
 * polls.
 */
#include "services/analytics/SocialSdkManager.h"

#include <memory>

#include "engine/app/DeviceOnline.h"
#include "engine/core/FindCached.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/net/MainThreadDispatcher.h"
#include "engine/sdk/SocialSdk.h"

namespace crag {
SocialSdkManager* SocialSdkManager::Instance() { return engine::FindCached(instance); }

void SocialSdkManager::Run() {
  if (!engine::DeviceOnline()) return;
  const std::shared_ptr<engine::DispatchQueue> mainThread = engine::MainThreadDispatcher::Current().Queue();
  auto self = std::make_shared<const engine::Ref<SocialSdkManager>>(this);
  engine::SocialSdk::Current().Init(
      [mainThread, self] {
        mainThread->Post([self] {
          if (SocialSdkManager* manager = self->get()) manager->OnInitComplete();
        });
      },
      [mainThread, self](bool gameShown) {
        mainThread->Post([self, gameShown] {
          if (SocialSdkManager* manager = self->get()) manager->OnHideGame(gameShown);
        });
      });
}

void SocialSdkManager::OnInitComplete() {
  // Set before the outcome is known, so that a failure ends the step too; `initialized` alone
  // would leave it waiting.
  answered = true;
  if (engine::SocialSdk::Current().IsInitialized()) {
    initialized = true;
    return;
  }
  engine::Log::Info("Failed to Initialize the Social SDK");
}

void SocialSdkManager::OnHideGame(bool /*gameShown*/) {}

bool SocialSdkManager::IsFinished() { return !engine::DeviceOnline() || initialized || answered; }

}  // namespace crag
