#pragma once
// The failures the samples raise to whoever invoked them. A sample stops at the failing step (the steps before
// it stay in effect) and leaves catching and logging to its invoker: a frame handler or a bound control, which
// calls through InvokeGuarded.

#include <stdexcept>
#include <string>
#include <string_view>

namespace crag::samples {

// An operation a class cannot support.
class NotImplementedError : public std::logic_error {
 public:
  static constexpr const char* kDefaultText = "The method or operation is not implemented.";
  NotImplementedError() : std::logic_error(kDefaultText) {}
};

// A missing list, entry or reference met where one was needed.
class NullReferenceError : public std::runtime_error {
 public:
  explicit NullReferenceError(const std::string& what) : std::runtime_error(what) {}
};

// A position outside a list.
class IndexOutOfRangeError : public std::out_of_range {
 public:
  IndexOutOfRangeError(int index, std::size_t count);
};

// An operation that the object's state refuses: a list changed while it was walked, a group asked to hold itself.
class InvalidOperationError : public std::logic_error {
 public:
  explicit InvalidOperationError(const std::string& what) : std::logic_error(what) {}
};

void LogInvokeFailure(std::string_view operation, const std::exception& error);

// Runs a sample operation for an invoker that has nothing above it (a frame handler, a button): a failure is
// written to the engine log as one error line naming the operation, and the frame goes on.
template <class Operation>
void InvokeGuarded(std::string_view operation, Operation&& run) {
  try {
    run();
  } catch (const std::exception& error) {
    LogInvokeFailure(operation, error);
  }
}

}  // namespace crag::samples
