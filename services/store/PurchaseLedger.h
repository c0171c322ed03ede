#pragma once
// Grants a paid purchase exactly once. The pack's amount and the purchase's transaction id are written to the
// settings store together and flushed in one database transaction before the store is told the purchase is
// complete, so a crash at any point neither loses the grant (the store hands the purchase over again at the next
// start) nor repeats it (the id is found and the purchase is only finished).

#include <cstdint>
#include <string_view>

#include "services/store/IAPProductInfo.h"

namespace crag {

class PurchaseLedger {
 public:
  static constexpr std::string_view GrantedKey = "in_app_granted_transactions";
  // Ids kept: far more than the store can hold unfinished, so a replayed purchase is always recognised.
  static constexpr std::size_t kKeptTransactions = 256;

  enum class Outcome : std::uint8_t {
    Granted,         // added and stored now
    AlreadyGranted,  // stored earlier: nothing added
    NotApplied,      // no resource manager, or the store could not be written: the purchase must stay open
  };

  static Outcome Grant(std::string_view transactionId, const IAPProductInfo& product);
  [[nodiscard]] static bool WasGranted(std::string_view transactionId);
};

}  // namespace crag
