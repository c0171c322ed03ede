#include "devtools/logging/Debug.h"

#include "engine/core/Object.h"
#include "engine/log/Log.h"

namespace crag::devtools {
namespace {

void WriteAt(Debug::LogLevel threshold, Debug::LogLevel level, engine::LogLevel channel, std::string_view message,
             const engine::Object* context) {
  if (static_cast<std::int32_t>(threshold) < static_cast<std::int32_t>(level)) return;
  engine::Log::Write(channel, message, context != nullptr ? std::string_view(context->name()) : std::string_view());
}

}  // namespace

void Debug::Log(std::string_view message, const engine::Object* context) {
  WriteAt(GetLogLevel(), LogLevel::Debug, engine::LogLevel::Info, message, context);
}
void Debug::LogVital(std::string_view message, const engine::Object* context) {
  WriteAt(GetLogLevel(), LogLevel::Vital, engine::LogLevel::Info, message, context);
}
void Debug::LogError(std::string_view message, const engine::Object* context) {
  WriteAt(GetLogLevel(), LogLevel::Error, engine::LogLevel::Error, message, context);
}
void Debug::LogWarning(std::string_view message, const engine::Object* context) {
  WriteAt(GetLogLevel(), LogLevel::Warning, engine::LogLevel::Warning, message, context);
}
void Debug::LogVerbose(std::string_view message, const engine::Object* context) {
  WriteAt(GetLogLevel(), LogLevel::Verbose, engine::LogLevel::Info, message, context);
}

}  // namespace crag::devtools
