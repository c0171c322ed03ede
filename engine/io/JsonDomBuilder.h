/*
 * Collects the events of a single parse into a tree rooted at root_. Scalars and newly opened
 * containers both go through Place, which attaches them to the innermost open container, or makes
 * them the root when none is open. open_ is the path from the root to that container: start events
 * push and end events pop, so the parser must send them balanced. Nothing resets the state, so
 * each parse needs a fresh builder.
 */
#pragma once
// Builds a Json value from parser events with a nesting limit. nlohmann's own DOM builder has none, and both its
// binary reader and dump() recurse once per level, so a hostile file of a million '[' would overflow the stack.

#include <fmt/format.h>

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

class JsonDomBuilder final : public nlohmann::json_sax<nlohmann::json> {
 public:
  static constexpr std::size_t maxDepth = 512;

  bool null() override { return Put(nullptr); }
  bool boolean(bool value) override { return Put(value); }
  bool number_integer(number_integer_t value) override { return Put(value); }
  bool number_unsigned(number_unsigned_t value) override { return Put(value); }
  bool number_float(number_float_t value, const string_t&) override { return Put(value); }
  bool string(string_t& value) override { return Put(std::move(value)); }
  bool binary(binary_t& value) override { return Put(nlohmann::json::binary_t(std::move(value))); }
  bool start_object(std::size_t) override { return Open(nlohmann::json::object()); }
  bool key(string_t& value) override {
    // Creates the member now and keeps its address for the value that follows. A repeated key
    // finds the same member, so {"a":1,"a":2} ends with 2.
    slot_ = &(*open_.back())[value];
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(nlohmann::json::array()); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
    error_ = error.what();
    return false;
  }

  [[nodiscard]] nlohmann::json& Result() { return root_; }
  // Empty while parsing succeeded.
  [[nodiscard]] const std::string& Error() const { return error_; }

 private:
  template <class V>
  nlohmann::json* Place(V&& value) {
    if (open_.empty()) {
      root_ = std::forward<V>(value);
      return &root_;
    }
    nlohmann::json& parent = *open_.back();
    if (parent.is_array()) {
      // Growing the array may move its elements, but none of them is open at this point, so the
      // pointers in open_ stay valid.
      parent.push_back(std::forward<V>(value));
      return &parent.back();
    }
    *slot_ = std::forward<V>(value);
    return slot_;
  }
  template <class V>
  bool Put(V&& value) {
    Place(std::forward<V>(value));
    return true;
  }
  bool Open(nlohmann::json&& container) {
    // The new container is not counted yet: 512 nested arrays pass and the 513th returns false,
    // which stops the parser.
    if (open_.size() >= maxDepth) {
      error_ = fmt::format("nested deeper than {} levels", maxDepth);
      return false;
    }
    open_.push_back(Place(std::move(container)));
    return true;
  }
  bool Close() {
    open_.pop_back();
    return true;
  }

  nlohmann::json root_;
  std::vector<nlohmann::json*> open_;
  // One slot serves all levels, because a key event sets it again before the next member's value,
  // even after a nested object has closed.
  nlohmann::json* slot_ = nullptr;
  std::string error_;
};

}  // namespace engine
