#pragma once
// The framework's example of a unit under test: a score that only grows by what is added.

namespace crag {

class UnitTestExampleController {
 public:
  [[nodiscard]] int GetScore() const { return score; }
  void AddScore(int points) { score += points; }

 private:
  int score = 0;
};

}  // namespace crag
