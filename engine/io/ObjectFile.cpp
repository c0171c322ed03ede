/*
 * Stores a Json payload as MessagePack behind a header that names its type and version and carries
 * a length and checksum. Encode writes magic, format, type length, type name, version, payload
 * length, checksum and payload in that order, and DecodeInto reads them back in the same order.
 * DecodeInto returns the reason for a refusal instead of logging it, so Decode can log it and Load
 * can hand it to Reject, which may move the file aside. A change to the layout must be made on
 * both sides.
 */
#include "engine/io/ObjectFile.h"

#include <array>
#include <cstring>

#include "engine/io/JsonDomBuilder.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr std::size_t kFixedHeader = 4 + 1 + 1;  // magic, format, type-name length
constexpr std::size_t kTail = 4 + 4 + 4;         // version, payload length, checksum

// MessagePack to Json with the nesting limit, without a log line (the caller writes the one line).
std::optional<Json> DecodePayload(std::span<const std::uint8_t> bytes) {
  JsonDomBuilder builder;
  bool ok = false;
  try {
    ok = Json::sax_parse(bytes.begin(), bytes.end(), &builder, Json::input_format_t::msgpack);
  } catch (const Json::exception& e) {
    builder.parse_error(0, {}, e);
  }
  // Result is moved out because the builder dies with this function.
  if (ok && builder.Error().empty()) return std::move(builder.Result());
  return std::nullopt;
}

// Entry i is what eight single-bit steps make of the byte i, lowest bit first, which lets Crc32
// handle a whole byte with one lookup.
std::array<std::uint32_t, 256> MakeCrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[i] = c;
  }
  return table;
}

// Lowest byte first whatever the machine's byte order: 0x01020304 is written as 04 03 02 01.
// GetU32 must mirror this.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// The caller guarantees four readable bytes. Each byte is widened before the shift, since shifting
// a promoted int by 24 could reach its sign bit.
std::uint32_t GetU32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// The upper limit is what the one-byte length field can hold. Spaces, control characters and bytes
// from 0x80 up are refused; where char is signed, those high bytes are negative and fail the first
// comparison.
bool IsValidTypeName(std::string_view type) {
  if (type.empty() || type.size() > 255) return false;
  for (char c : type) {
    if (c < 0x21 || c > 0x7e) return false;
  }
  return true;
}

// Why the bytes cannot be used, or empty when they can (then `out` holds them).
std::string DecodeInto(std::span<const std::uint8_t> bytes, std::string_view expectedType,
                       std::uint32_t newestVersion, ObjectFile::Contents& out) {
  // The size test must come first: it makes the memcmp and the reads of bytes 4 and 5 stay in
  // range.
  if (bytes.size() < kFixedHeader || std::memcmp(bytes.data(), ObjectFile::kMagic, 4) != 0) {
    return "not an object file";
  }
  if (bytes[4] != ObjectFile::kFormat) return "unknown object file format " + std::to_string(bytes[4]);
  const std::size_t typeLength = bytes[5];
  // Covers the reads of the type name and the three tail fields. With a four-letter type the file
  // needs at least 6 + 4 + 12 = 22 bytes.
  if (bytes.size() < kFixedHeader + typeLength + kTail) return "truncated header";
  const std::string type(reinterpret_cast<const char*>(bytes.data() + kFixedHeader), typeLength);
  // Checked before the comparison below, whose message quotes the name, so only printable
  // characters reach the log.
  if (!IsValidTypeName(type)) return "damaged type name";
  if (type != expectedType) return "holds a " + type + ", not a " + std::string(expectedType);
  const std::uint8_t* tail = bytes.data() + kFixedHeader + typeLength;
  const std::uint32_t version = GetU32(tail);
  const std::uint32_t length = GetU32(tail + 4);
  const std::uint32_t checksum = GetU32(tail + 8);
  // Older versions pass; the caller finds the stored number in out.version and can tell them
  // apart.
  if (version > newestVersion) {
    return "written by a newer version (" + std::to_string(version) + " > " + std::to_string(newestVersion) + ")";
  }
  if (length > ObjectFile::kMaxPayloadBytes) return "payload over the size limit";
  const std::size_t start = kFixedHeader + typeLength + kTail;
  // The subtraction cannot wrap, because the header check above ensured at least `start` bytes.
  // The length must match exactly, so extra bytes are refused as well.
  if (bytes.size() - start != length) {
    return bytes.size() - start < length ? "truncated payload" : "trailing bytes after the payload";
  }
  const std::span<const std::uint8_t> payload = bytes.subspan(start, length);
  if (ObjectFile::Crc32(payload) != checksum) return "checksum mismatch";
  std::optional<Json> value = DecodePayload(payload);
  if (!value) return "malformed payload";
  // `out` is filled only after the last check, so a refused file leaves the caller's contents
  // unchanged.
  out.type = type;
  out.version = version;
  out.payload = std::move(*value);
  return {};
}

// A view without a copy; the string must outlive the span.
std::span<const std::uint8_t> AsBytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::uint32_t ObjectFile::Crc32(std::span<const std::uint8_t> bytes) {
  // Built on the first call and reused; the language makes this initialisation thread-safe.
  static const std::array<std::uint32_t, 256> table = MakeCrcTable();
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::uint8_t b : bytes) c = table[(c ^ b) & 0xFFu] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

// An empty result means failure, which is unambiguous because a successful one holds at least the
// header. Save relies on this to avoid replacing a file with nothing.
std::vector<std::uint8_t> ObjectFile::Encode(std::string_view type, std::uint32_t version, const Json& payload) {
  if (!IsValidTypeName(type)) {
    Log::Error("Cannot encode an object of type '{}': a type name is 1 to 255 printable characters", type);
    return {};
  }
  const std::vector<std::uint8_t> body = ToBinary(payload);
  if (body.size() > kMaxPayloadBytes) {
    Log::Error("Cannot encode a {}: {} bytes is over the {} byte limit", type, body.size(), kMaxPayloadBytes);
    return {};
  }
  std::vector<std::uint8_t> out;
  out.reserve(kFixedHeader + type.size() + kTail + body.size());
  out.insert(out.end(), kMagic, kMagic + 4);
  out.push_back(kFormat);
  // The cast loses nothing, since IsValidTypeName has limited the name to 255 characters.
  out.push_back(static_cast<std::uint8_t>(type.size()));
  out.insert(out.end(), type.begin(), type.end());
  PutU32(out, version);
  PutU32(out, static_cast<std::uint32_t>(body.size()));
  PutU32(out, Crc32(body));
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

std::optional<ObjectFile::Contents> ObjectFile::Decode(std::span<const std::uint8_t> bytes,
                                                       std::string_view expectedType, std::uint32_t newestVersion,
                                                       std::string_view what) {
  Contents contents;
  const std::string problem = DecodeInto(bytes, expectedType, newestVersion, contents);
  if (problem.empty()) return contents;
  Log::Error("Cannot read {}: {}", what, problem);
  return std::nullopt;
}

bool ObjectFile::Save(const std::filesystem::path& path, std::string_view type, std::uint32_t version,
                      const Json& payload) {
  const std::vector<std::uint8_t> bytes = Encode(type, version, payload);
  return !bytes.empty() && WriteFileAtomic(path, std::span<const std::uint8_t>(bytes));
}

std::optional<ObjectFile::Contents> ObjectFile::Load(const std::filesystem::path& path, std::string_view expectedType,
                                                     std::uint32_t newestVersion, OnCorrupt onCorrupt) {
  Contents contents;
  // Missing and Failed both become nullopt here; a caller that must tell them apart uses the
  // overload below.
  if (Load(path, expectedType, newestVersion, onCorrupt, contents) != ObjectLoad::Loaded) return std::nullopt;
  return contents;
}

ObjectLoad ObjectFile::Load(const std::filesystem::path& path, std::string_view expectedType,
                            std::uint32_t newestVersion, OnCorrupt onCorrupt, Contents& out) {
  std::error_code ec;
  // ReadFile returns nullopt for a missing file as well as for a failed read, so existence is
  // tested separately.
  if (!std::filesystem::exists(path, ec)) return ObjectLoad::Missing;
  std::optional<std::string> bytes = ReadFile(path);
  if (!bytes) return ObjectLoad::Failed;  // ReadFile logged why
  const std::string problem = DecodeInto(AsBytes(*bytes), expectedType, newestVersion, out);
  if (problem.empty()) return ObjectLoad::Loaded;
  // Applies to each reason DecodeInto gives, so with MoveAside a file of another type or a newer
  // version is renamed too, not just a damaged one.
  Reject(path, onCorrupt, problem);
  return ObjectLoad::Failed;
}

void ObjectFile::Reject(const std::filesystem::path& path, OnCorrupt onCorrupt, std::string_view reason) {
  if (onCorrupt == OnCorrupt::MoveAside) {
    MoveAsideCorrupt(path, reason);
  } else {
    Log::Error("Cannot read {}: {}", path.string(), reason);
  }
}

}  // namespace engine
