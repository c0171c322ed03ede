#pragma once
// An authoring record of a coin placed along a path, with the amount it was authored with. Nothing reads it in a
// run: a coin always credits its own coinAmount.

#include "game/collectibles/SplineHelperData.h"

namespace crag {

struct CoinSheetData : SplineHelperData {
  [[nodiscard]] int CoinAmount() const { return _coinAmount; }
  void SetCoinAmount(int value) { _coinAmount = value; }

  int _coinAmount = 0;
};

}  // namespace crag
