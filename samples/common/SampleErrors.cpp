/*
 * Builds the message of the samples' index error and writes failures caught by InvokeGuarded to
 * the engine log.
 */
#include "samples/common/SampleErrors.h"

#include "engine/log/Log.h"

namespace crag::samples {

// Index 5 with 3 entries reads "Index 5 was out of range of a list of 3 entries."
IndexOutOfRangeError::IndexOutOfRangeError(int index, std::size_t count)
    : std::out_of_range("Index " + std::to_string(index) + " was out of range of a list of " + std::to_string(count) +
                        " entries.") {}

void LogInvokeFailure(std::string_view operation, const std::exception& error) {
  engine::Log::Error("{} failed: {}", operation, error.what());
}

}  // namespace crag::samples
