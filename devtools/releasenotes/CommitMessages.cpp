#include "devtools/releasenotes/CommitMessages.h"

#include "engine/io/Json.h"

namespace crag {

std::optional<CommitPage> ReadCommitPage(const std::string& body) {
  const engine::Json json = engine::Json::parse(body, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  const auto values = json.find("values");
  if (values == json.end() || !values->is_array()) return std::nullopt;
  CommitPage page;
  for (const engine::Json& commit : *values) {
    if (!commit.is_object()) continue;
    const auto message = commit.find("message");
    if (message != commit.end() && message->is_string()) page.messages.push_back(message->get<std::string>());
  }
  if (const auto next = json.find("next"); next != json.end() && next->is_string()) page.next = next->get<std::string>();
  return page;
}

std::string CommitBullets(const std::vector<std::string>& messages) {
  std::string text;
  for (const std::string& message : messages) {
    text += "- ";
    for (std::size_t i = 0; i < message.size(); ++i) {
      if (message[i] == '\r' && i + 1 < message.size() && message[i + 1] == '\n') continue;
      if (message[i] == '\n' || message[i] == '\r') {
        text += "\\n";
      } else {
        text += message[i];
      }
    }
    text += '\n';
  }
  return text;
}

}  // namespace crag
