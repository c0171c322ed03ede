/*
 * Readiness is looked up again on each call, so a message that comes before the SDK is ready is
 * dropped, not held back.
 */
#include "services/analytics/CrashReportLogs.h"

#include "engine/log/Log.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "services/analytics/AnalyticsSdkInit.h"

namespace crag {

void CrashReportLogs::Log(std::string_view message) {
  const AnalyticsSdkInit* analytics = AnalyticsSdkInit::Instance();
  if (!analytics || !analytics->sdkReady) return;
  engine::AnalyticsSdk::Current().CrashLog(message);
  engine::Log::Info(message);
}

}  // namespace crag
