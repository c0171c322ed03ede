/*
 * Reads whole files, replaces them atomically and moves damaged ones aside. WriteFileAtomic fills
 * a temporary file in the target's folder, syncs it and renames it over the target, so a reader
 * opening the path gets either the old content or the new, not a mix. Failures come back as false,
 * nullopt or an empty path and are logged here, except for a missing file in ReadFile, which is
 * silent.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>

#include "engine/log/Log.h"

namespace engine {
namespace {

std::string ErrnoText(int error) { return std::strerror(error); }

// The process umask, read without changing it (umask(2) would race with other threads creating files).
mode_t CurrentUmask() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // The value is octal and follows the six characters of the label: "Umask: 0022" gives 022, as
    // strtoul skips the blank.
    if (line.rfind("Umask:", 0) == 0) return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
  }
  return 022;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // write may take only part of the data: if 4 of 10 bytes go through, the next round sends the
    // other 6.
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Owns one descriptor and closes it when the scope ends; a negative value means none. Not
// copyable, as two owners would close the same number twice.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  [[nodiscard]] int Get() const { return fd_; }
  // close(2) reports delayed write errors, so its result matters for a write.
  bool Close() {
    int fd = fd_;
    // Cleared even if close fails, so the destructor cannot close a number that another open may
    // have received meanwhile.
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

std::string Timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// rename without replacing an existing target; falls back to a check-then-rename where the file system cannot.
int RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  struct stat info {};
  if (::lstat(to.c_str(), &info) == 0) return EEXIST;
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

}  // namespace

bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes) {
  const std::string target = path.string();
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  if (!path.has_filename()) {
    Log::Error("Cannot write '{}': not a file path", target);
    return false;
  }

  struct stat existing {};
  const bool replacing = ::stat(path.c_str(), &existing) == 0;
  if (replacing && !S_ISREG(existing.st_mode)) {
    Log::Error("Cannot write '{}': it exists and is not a regular file", target);
    return false;
  }

  // In the same folder because rename cannot cross file systems. mkostemp replaces the six X in
  // place, so temp then holds the real name.
  std::string temp = (folder / ("." + path.filename().string() + ".tmp-XXXXXX")).string();
  FileDescriptor fd(::mkostemp(temp.data(), O_CLOEXEC));
  if (fd.Get() < 0) {
    Log::Error("Cannot write '{}': {}", target, ErrnoText(errno));
    return false;
  }
  // Takes the error as a value, because close and unlink may overwrite errno before it is logged.
  auto fail = [&](int error) {
    if (fd.Get() >= 0) fd.Close();
    ::unlink(temp.c_str());
    Log::Error("Cannot write '{}': {}", target, ErrnoText(error));
    return false;
  };

  // mkostemp creates 0600, which is also what a replaced private file must never be widened beyond.
  const mode_t mode = replacing ? (existing.st_mode & 07777) : (0666 & ~CurrentUmask());
  // A new file gets the usual mode, 0644 with umask 022; a replaced one keeps its own permission
  // bits.
  if (::fchmod(fd.Get(), mode) != 0) return fail(errno);
  if (!WriteAll(fd.Get(), bytes)) return fail(errno);
  // Must come before the rename, or a power loss could leave the target name on incomplete data.
  if (::fsync(fd.Get()) != 0) return fail(errno);
  if (!fd.Close()) return fail(errno);
  if (::rename(temp.c_str(), path.c_str()) != 0) return fail(errno);

  // Without this the rename itself may not survive a power loss.
  FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // Only a warning, as the new content is already in place. EINVAL comes from file systems that
  // cannot sync a folder.
  if (dir.Get() >= 0 && ::fsync(dir.Get()) != 0 && errno != EINVAL) {
    Log::Warning("Wrote '{}' but could not sync its folder: {}", target, ErrnoText(errno));
  }
  return true;
}

bool WriteFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  return WriteFileAtomic(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.Get() < 0) {
    if (errno != ENOENT) Log::Error("Cannot read '{}': {}", path.string(), ErrnoText(errno));
    return std::nullopt;
  }
  struct stat info {};
  // Checks the opened file itself. A folder can be opened for reading and is turned away here.
  if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    Log::Error("Cannot read '{}': not a regular file", path.string());
    return std::nullopt;
  }
  std::string bytes;
  // Only a hint: the loop below reads until the end, so a file that has grown since is still read
  // in full.
  bytes.reserve(static_cast<std::size_t>(info.st_size));
  char chunk[65536];
  for (;;) {
    ssize_t got = ::read(fd.Get(), chunk, sizeof chunk);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      Log::Error("Cannot read '{}': {}", path.string(), ErrnoText(errno));
      return std::nullopt;
    }
    bytes.append(chunk, static_cast<std::size_t>(got));
  }
  return bytes;
}

std::filesystem::path MoveAsideCorrupt(const std::filesystem::path& path, std::string_view reason) {
  const std::string because = reason.empty() ? std::string() : fmt::format(" ({})", reason);
  const std::string base = path.filename().string() + ".corrupt-" + Timestamp();
  constexpr int maxAttempts = 1000;
  int error = 0;
  for (int attempt = 1; attempt <= maxAttempts; ++attempt) {
    std::filesystem::path aside = path;
    // The bare name is tried first, then -2, -3 and so on, so earlier copies from the same second
    // survive.
    aside.replace_filename(attempt == 1 ? base : fmt::format("{}-{}", base, attempt));
    error = RenameNoReplace(path, aside);
    if (error == 0) {
      Log::Error("Damaged file '{}'{} moved aside to '{}'", path.string(), because, aside.string());
      return aside;
    }
    if (error != EEXIST) break;
  }
  Log::Error("Damaged file '{}'{} could not be moved aside: {}", path.string(), because, ErrnoText(error));
  return {};
}

bool IsPlainFileName(std::string_view name) {
  // Two dots in a row are refused anywhere, so "a..b" fails too.
  if (name.empty() || name == "." || name.find("..") != std::string_view::npos) return false;
  for (char c : name) {
    // Unsigned, so UTF-8 bytes above 127 pass instead of comparing as negative and being taken for
    // control characters.
    auto byte = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F) return false;
  }
  return true;
}

}  // namespace engine
