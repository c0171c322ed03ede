#pragma once
// A diagnostics line for crash reports: while the analytics SDK is ready it goes to the crash reporter's custom
// log and, as an info line, to the engine log; otherwise nothing happens. (Error lines of the engine log reach
// the crash reporter on their own: see AnalyticsSdk.)

#include <string_view>

namespace crag {

class CrashReportLogs {
 public:
  CrashReportLogs() = delete;
  static void Log(std::string_view message);
};

}  // namespace crag
