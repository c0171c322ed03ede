/*
 * Collects facts about the machine from system files and calls, each with a fallback for when its
 * source says nothing. Facts returns the override if one is set, and otherwise a snapshot taken on
 * the first request and kept. The graphics values come from outside through SetGraphicsDevice,
 * which may run before or after that snapshot, so they are held in the shared state and copied
 * into it.
 */
#include "engine/app/SystemInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace engine {
namespace {

struct SystemInfoState {
  // Empty until Facts first needs it; the override is separate, so setting or clearing one leaves
  // the snapshot intact.
  std::optional<SystemInfoFacts> system;
  std::optional<SystemInfoFacts> override;
  std::string graphicsName = "Null Device";
  int graphicsMemory = 0;
};

SystemInfoState& State() {
  static SystemInfoState state;
  return state;
}

std::string Trim(std::string text) {
  // isspace needs a value in the unsigned char range; a negative plain char would be undefined
  // behaviour.
  const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
  text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
  // base() turns the reverse position into the one just after the last character to keep. Text
  // made only of spaces is already empty by now, and this erases nothing.
  text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
  return text;
}

// A file that cannot be opened reads as an empty string, which callers treat as "not known".
std::string ReadLine(const char* path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return Trim(line);
}

int ProcessorFrequencyMHz() {
  // The nominal maximum is what a phone reports; the current clock of an idle desktop core says little.
  const std::string maxKHz = ReadLine("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
  if (!maxKHz.empty()) {
    const long khz = std::strtol(maxKHz.c_str(), nullptr, 10);
    // The file counts in kHz: 3600000 becomes 3600. Text that is not a number parses as 0 and
    // falls through to the second source.
    if (khz > 0) return static_cast<int>(khz / 1000);
  }
  std::ifstream cpuinfo("/proc/cpuinfo");
  std::string line;
  while (std::getline(cpuinfo, line)) {
    if (line.rfind("cpu MHz", 0) != 0) continue;
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) break;
    // Parsing starts after the colon and strtod skips the blanks, so "cpu MHz : 2894.561" gives
    // 2895 after rounding. Only the first such line is considered.
    const double mhz = std::strtod(line.c_str() + colon + 1, nullptr);
    if (mhz > 0) return static_cast<int>(std::lround(mhz));
    break;
  }
  return 0;
}

int SystemMemoryMB() {
  const long pages = ::sysconf(_SC_PHYS_PAGES);
  const long pageSize = ::sysconf(_SC_PAGESIZE);
  // sysconf reports failure as -1, which becomes 0 MB here.
  if (pages <= 0 || pageSize <= 0) return 0;
  // Widened before multiplying so the byte count fits where long has 32 bits: 4194304 pages of
  // 4096 bytes are 16384 MB.
  return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

std::string DeviceModel() {
  std::string vendor = ReadLine("/sys/class/dmi/id/sys_vendor");
  std::string product = ReadLine("/sys/class/dmi/id/product_name");
  // If either part is missing, trimming also removes the joining space, leaving just the other
  // part.
  std::string model = Trim(vendor + " " + product);
  return model.empty() ? "Linux PC" : model;
}

std::string OperatingSystem() {
  std::string pretty;
  std::ifstream release("/etc/os-release");
  std::string line;
  while (std::getline(release, line)) {
    if (line.rfind("PRETTY_NAME=", 0) != 0) continue;
    pretty = line.substr(12);
    // "PRETTY_NAME=" is 12 characters long. The size test keeps a lone quote from counting as both
    // the opening and the closing one.
    if (pretty.size() >= 2 && pretty.front() == '"' && pretty.back() == '"') pretty = pretty.substr(1, pretty.size() - 2);
    break;
  }
  std::string kernel;
  struct utsname names {};
  if (::uname(&names) == 0) kernel = std::string(names.sysname) + " " + names.release + " " + names.machine;
  if (pretty.empty()) return kernel.empty() ? "Linux" : kernel;
  return kernel.empty() ? pretty : pretty + " / " + kernel;
}

}  // namespace

SystemInfoFacts SystemInfo::ReadSystem() {
  SystemInfoFacts facts;
  // hardware_concurrency may return 0 when the count is unknown, so at least one processor is
  // reported.
  facts.processorCount = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  facts.processorFrequency = ProcessorFrequencyMHz();
  facts.systemMemorySize = SystemMemoryMB();
  facts.graphicsDeviceName = State().graphicsName;
  facts.graphicsMemorySize = State().graphicsMemory;
  facts.deviceModel = DeviceModel();
  facts.operatingSystem = OperatingSystem();
  return facts;
}

const SystemInfoFacts& SystemInfo::Facts() {
  SystemInfoState& state = State();
  // The reference points into the shared state: one obtained under an override must not be kept
  // past ClearOverride.
  if (state.override) return *state.override;
  if (!state.system) state.system = ReadSystem();
  return *state.system;
}

void SystemInfo::SetGraphicsDevice(std::string name, int memoryMB) {
  SystemInfoState& state = State();
  state.graphicsName = std::move(name);
  state.graphicsMemory = std::max(0, memoryMB);
  // A snapshot taken before the renderer was ready still holds the earlier graphics values, so it
  // is updated here; a later one picks them up in ReadSystem.
  if (state.system) {
    state.system->graphicsDeviceName = state.graphicsName;
    state.system->graphicsMemorySize = state.graphicsMemory;
  }
}

void SystemInfo::Override(SystemInfoFacts facts) { State().override = std::move(facts); }

void SystemInfo::ClearOverride() { State().override.reset(); }

}  // namespace engine
