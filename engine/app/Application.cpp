#include "engine/app/Application.h"

#include "engine/core/World.h"
#include "engine/io/DataPaths.h"

namespace engine {

void Application::Quit() {
  if (World* world = World::TryCurrent()) world->Quit();
}

bool Application::isPlaying() { return World::TryCurrent() != nullptr; }

std::string Application::persistentDataPath() { return DataPaths::PersistentDataPath().string(); }

const std::string& Application::version() {
  static const std::string v = "0.1.0";
  return v;
}

const std::string& Application::identifier() {
  static const std::string id = "com.norvane.crag";
  return id;
}

}  // namespace engine
