/*
 * Reads one checkpoint row from JSON, passing each of its fields through one helper that yields
 * text.
 */
#include "game/levels/StageBonusVO.h"

namespace crag {
namespace {

// An absent field gives an empty text; 25 and "25" both give "25"; 2.5, true or null throws.
std::string TextOf(const engine::Json& json, const char* field) {
  auto it = json.find(field);
  if (it == json.end()) return {};
  if (it->is_string()) return it->get<std::string>();
  if (it->is_number_integer()) return std::to_string(it->get<long long>());
  throw engine::Json::type_error::create(302, std::string("field '") + field + "' is neither a text nor an integer",
                                         &json);
}

}  // namespace

void from_json(const engine::Json& json, StageBonusVO& row) {
  row.level = TextOf(json, "level");
  row.distance = TextOf(json, "distance");
  row.coinAmount = TextOf(json, "coinAmount");
}

}  // namespace crag
