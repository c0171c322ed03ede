/*
 * Arranges the shelf's children in rows each frame and writes the pool's counts to the status
 * card. The layout needs neither the pool nor the card.
 */
#include "content/samples/PoolSampleShelf.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "samples/pool/GameObjectPool.h"

namespace crag::samples {

void PoolSampleShelf::LateUpdate() {
  engine::Transform* shelf = transform();
  const int shown = shelf->childCount();
  for (int i = 0; i < shown; ++i) {
    // Centres a row of six around x = 0: columns run from -2.5 to 2.5, so x runs from -3.25 to
    // 3.25. Child 7 is the second in row 1 and lands at (-1.95, 1.85).
    const float column = static_cast<float>(i % kPerRow) - (kPerRow - 1) / 2.f;
    const float row = static_cast<float>(i / kPerRow);
    shelf->GetChild(i)->SetLocalPosition({column * kSpacing, 0.55f + row * kSpacing, 0.f});
  }
  GameObjectPool* source = pool.get();
  engine::Text* label = status.get();
  if (!source || !label) return;
  int pooled = 0;
  for (int k = 0; k < 3; ++k) pooled += static_cast<int>(source->QueuedCount(k));
  // The stored counts start at -1, which no real count equals, so the first pass writes the text.
  if (shown == shownCount_ && pooled == pooledCount_) return;
  shownCount_ = shown;
  pooledCount_ = pooled;
  const char* names[] = {"<color=#EF5350>cubes</color>", "<color=#66BB6A>balls</color>", "<color=#42A5F5>gems</color>"};
  std::string text = "In the pool:";
  for (int k = 0; k < 3; ++k) text += std::string(k ? ", " : " ") + std::to_string(source->QueuedCount(k)) + " " + names[k];
  text += "\nOut: " + std::to_string(source->OutCount()) + "    still to hand out: " +
          std::to_string(source->selectionList().size());
  label->SetText(std::move(text));
}

}  // namespace crag::samples
