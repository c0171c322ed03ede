/*
 * Expands composite formats such as "{0,8:#,0}" in one left-to-right scan, formatting the chosen
 * argument and padding it. Faulty pieces do not stop the scan: they are copied through, and the
 * first problem found is logged once at the end.
 */
#include <charconv>

#include "engine/io/NumberFormat.h"
#include "engine/io/NumberText.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr int maxAlignment = 1000;

struct Placeholder {
  std::size_t index = 0;
  int alignment = 0;
  std::string_view format;
};

bool ParseInt(std::string_view text, int& out) {
  if (text.empty()) return false;
  // The whole text must be a number: from_chars takes no leading space or plus sign, and leftover
  // characters or overflow fail.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc{} && end == text.data() + text.size();
}

// The inside of "{...}": index[,alignment][:format].
bool ParsePlaceholder(std::string_view inside, Placeholder& out) {
  // The colon is cut off first, so commas after it belong to the format: "0,8:#,0" gives index 0,
  // alignment 8 and format "#,0".
  std::size_t colon = inside.find(':');
  if (colon != std::string_view::npos) {
    out.format = inside.substr(colon + 1);
    inside = inside.substr(0, colon);
  }
  std::size_t comma = inside.find(',');
  if (comma != std::string_view::npos) {
    if (!ParseInt(inside.substr(comma + 1), out.alignment) || out.alignment > maxAlignment ||
        out.alignment < -maxAlignment) {
      return false;
    }
    inside = inside.substr(0, comma);
  }
  int index = -1;
  if (!ParseInt(inside, index) || index < 0) return false;
  out.index = static_cast<std::size_t>(index);
  return true;
}

void Append(std::string& out, const std::string& text, int alignment) {
  // Positive alignment pads on the left, negative on the right: "ab" at 5 gets three spaces in
  // front. Longer text is not cut, and width counts bytes.
  const auto width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
  const std::size_t pad = text.size() < width ? width - text.size() : 0;
  if (alignment > 0) out.append(pad, ' ');
  out += text;
  if (alignment < 0) out.append(pad, ' ');
}

}  // namespace

std::string FormatArg::Format(std::string_view format) const {
  switch (kind_) {
    case Kind::Integer:
      return format.empty() ? std::to_string(integer_) : FormatNumber(static_cast<double>(integer_), format);
    case Kind::Bool: return integer_ != 0 ? "True" : "False";
    case Kind::Float:
      // Narrowed to float first, so 0.1f is not written with the extra digits of its double value.
      return format.empty() ? detail::ShortestText(static_cast<float>(number_)) : FormatNumber(number_, format);
    case Kind::Double: return format.empty() ? detail::ShortestText(number_) : FormatNumber(number_, format);
    case Kind::Text: return std::string(text_);
  }
  return {};
}

std::string FormatCompositeArgs(std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(format.size() + 16 * args.size());
  std::string_view problem;
  std::size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    // Checked before placeholders, so "{{0}}" comes out as "{0}".
    const bool doubled = i + 1 < format.size() && format[i + 1] == c;
    if ((c == '{' || c == '}') && doubled) {
      out += c;
      i += 2;
      continue;
    }
    if (c == '}') {
      if (problem.empty()) problem = "an unmatched '}'";
      out += c;
      ++i;
      continue;
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    const std::size_t close = format.find('}', i + 1);
    Placeholder placeholder;
    if (close == std::string_view::npos || !ParsePlaceholder(format.substr(i + 1, close - i - 1), placeholder)) {
      if (problem.empty()) problem = "a malformed placeholder";
      // Only the brace is copied and the scan goes on behind it, so "{x}" reappears whole. Its
      // closing brace then counts as unmatched, but the first problem is kept.
      out += c;
      ++i;
      continue;
    }
    const std::size_t end = close + 1;
    if (placeholder.index >= args.size()) {
      if (problem.empty()) problem = "a placeholder without an argument";
      out.append(format.substr(i, end - i));
    } else {
      Append(out, args[placeholder.index].Format(placeholder.format), placeholder.alignment);
    }
    // Continues after the placeholder and not inside the inserted text, so braces in an argument
    // stay literal.
    i = end;
  }
  if (!problem.empty()) Log::Warning("Composite format \"{}\" has {}; copied it as written", format, problem);
  return out;
}

}  // namespace engine
