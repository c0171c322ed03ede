/*
 * Reads the cross-promotion ad list from XML into an AdList. Parse finds the root and its two
 * sections by position, not by name, and gives each to its own reader. The readers throw on
 * malformed content, and Parse catches that per section and switches only that section off. Text
 * that is not well-formed XML is reported through the list's error instead.
 */
#include "services/inhouseads/AdListParser.h"

#include <charconv>
#include <stdexcept>

#include <pugixml.hpp>

namespace crag {

namespace {

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// The whole trimmed text must be one number that fits an int: " 42 " gives 42, while "42px",
// "+42", empty text and 3000000000 throw.
int ParseInt(std::string_view text, const char* what) {
  text = Trim(text);
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
    throw std::runtime_error(std::string("'") + what + "' is not an integer");
  }
  return value;
}

// Case and surrounding blanks are ignored, so " TRUE " is true, but "1" or "yes" throws, as does a
// missing attribute.
bool ParseBool(const pugi::xml_node& section, const char* name) {
  const pugi::xml_attribute attribute = section.attribute(name);
  if (!attribute) throw std::runtime_error(std::string("no '") + name + "' attribute");
  std::string text(Trim(attribute.value()));
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (text == "true") return true;
  if (text == "false") return false;
  throw std::runtime_error(std::string("'") + name + "' is not true or false");
}

// Loose text between the ads also counts as a child and fails the section; comments do not,
// because the parser drops them by default.
pugi::xml_node AdElement(const pugi::xml_node& node) {
  if (node.type() != pugi::node_element || std::string_view(node.name()) != "ad") {
    throw std::runtime_error("a section child is not an \"ad\" element");
  }
  return node;
}

std::string Child(const pugi::xml_node& ad, const char* name) { return ad.child(name).text().get(); }

// A missing element gives 0, but one that is present and empty throws, since ParseInt refuses
// empty text.
int ChildInt(const pugi::xml_node& ad, const char* name) {
  return ad.child(name) ? ParseInt(ad.child(name).text().get(), name) : 0;
}

// Ads are appended before the attributes are checked, so after a throw the list may still hold
// them; panelAdsActive is what tells whether they may be used.
void ReadPanelSection(const pugi::xml_node& section, AdList& list) {
  if (!section) throw std::runtime_error("no panel section");
  for (const pugi::xml_node& node : section.children()) {
    const pugi::xml_node ad = AdElement(node);
    list.panelAds.push_back({ChildInt(ad, "id"), Child(ad, "title"), Child(ad, "image"), nullptr, false,
                             Child(ad, "link")});
  }
  const pugi::xml_attribute counter = section.attribute("counter");
  if (!counter) throw std::runtime_error("no 'counter' attribute");
  list.counter = ParseInt(counter.value(), "counter");
  list.panelAdsActive = ParseBool(section, "active");
  if (list.panelAds.empty()) throw std::runtime_error("no panel ads");
}

void ReadIconSection(const pugi::xml_node& section, AdList& list) {
  if (!section) throw std::runtime_error("no icon section");
  for (const pugi::xml_node& node : section.children()) {
    const pugi::xml_node ad = AdElement(node);
    list.iconAds.push_back({ChildInt(ad, "id"), Child(ad, "title"), Child(ad, "icon"), Child(ad, "image"), nullptr,
                            nullptr, false, Child(ad, "link")});
  }
  list.iconAdsActive = ParseBool(section, "active");
  // An empty section is accepted while it is inactive, unlike the panel section, which always
  // needs an ad.
  if (list.iconAdsActive && list.iconAds.empty()) throw std::runtime_error("no icon ads");
}

// The n-th child that is an element or the declaration (the nodes the list's format counts).
pugi::xml_node NthNode(const pugi::xml_node& parent, int n) {
  int i = 0;
  for (const pugi::xml_node& node : parent.children()) {
    if (node.type() != pugi::node_element && node.type() != pugi::node_declaration) continue;
    if (i++ == n) return node;
  }
  return {};
}

}  // namespace

AdList AdListParser::Parse(std::string_view text) {
  AdList list;
  const std::string_view trimmed = Trim(text);
  pugi::xml_document document;
  // Declarations are not kept by parse_default. The extra flag makes the declaration node 0 and
  // the root node 1, as the lookup below expects; without a declaration the root is not found and
  // both sections end up inactive.
  const pugi::xml_parse_result parsed =
      document.load_buffer(trimmed.data(), trimmed.size(), pugi::parse_default | pugi::parse_declaration);
  if (!parsed) {
    list.error = std::string(parsed.description()) + " at offset " + std::to_string(parsed.offset);
    return list;
  }
  pugi::xml_node root = NthNode(document, 1);
  if (root && root.type() != pugi::node_element) root = {};
  try {
    // A missing root or section arrives as a null node, which the reader turns into an exception
    // handled like any other bad section.
    ReadPanelSection(root ? NthNode(root, 0) : pugi::xml_node(), list);
  } catch (const std::exception&) {
    list.panelAdsActive = false;
  }
  try {
    ReadIconSection(root ? NthNode(root, 1) : pugi::xml_node(), list);
  } catch (const std::exception&) {
    list.iconAdsActive = false;
  }
  return list;
}

}  // namespace crag
