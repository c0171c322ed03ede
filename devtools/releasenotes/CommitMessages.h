#pragma once
// Reading the source-hosting service's commit pages: {"values": [{"message": ..., ...}, ...], "next": URL}.
// Messages are read as JSON strings, so escaped quotes and backslashes come out whole; a line break stays on
// the bullet's line as the two characters backslash and n.

#include <optional>
#include <string>
#include <vector>

namespace crag {

struct CommitPage {
  std::vector<std::string> messages;  // in page order
  std::string next;                   // the next page's address; empty on the last page
};

// nullopt when the body is not a commit page (not JSON, or no "values" array).
[[nodiscard]] std::optional<CommitPage> ReadCommitPage(const std::string& body);
// "- " + message + "\n" per message, line breaks written as \n.
[[nodiscard]] std::string CommitBullets(const std::vector<std::string>& messages);

}  // namespace crag
