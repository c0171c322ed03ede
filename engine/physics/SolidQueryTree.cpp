/*
 * Sorts collision objects into bounding-volume trees by layer, so ray and box queries can skip
 * whole trees that the mask excludes. Each object stores its slot in entries_ as user index 3, and
 * occupied_ has one bit per non-empty tree. Queries first refresh the boxes if they are stale.
 * They also write shared scratch stacks, so two must not run at once on the same instance.
 */
#include "engine/physics/SolidQueryTree.h"

#include <bit>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/physics/PhysicsState.h"

namespace engine::detail {

namespace {

// Not in the tree. Bullet leaves user index 3 at -1 unless someone sets it.
constexpr int kNoSlot = -1;

// The casts hold only for proxies made by btDbvtBroadphase, and the handle must not be null.
const btDbvtVolume& BroadphaseBox(const btCollisionObject& object) {
  return static_cast<const btDbvtProxy*>(object.getBroadphaseHandle())->leaf->volume;
}

struct LeafToWalk : btDbvt::ICollide {
  explicit LeafToWalk(btBroadphaseRayCallback& target) : walk(target) {}
  void Process(const btDbvtNode* leaf) override { walk.process(static_cast<const btBroadphaseProxy*>(leaf->data)); }
  btBroadphaseRayCallback& walk;
};

}  // namespace

void SolidQueryTree::Add(btCollisionObject& object) {
  if (object.getUserIndex3() != kNoSlot || !object.getBroadphaseHandle()) return;
  const auto* info = static_cast<const PhysicsObject*>(object.getUserPointer());
  const std::uint32_t layers = info ? info->layerBits : 0u;
  // A single layer bit picks its own tree, while none or several go to the mixed one: 0b1000 gives
  // tree 3, 0b1010 gives kMixedTree.
  const int tree = std::popcount(layers) == 1 ? std::countr_zero(layers) : kMixedTree;
  object.setUserIndex3(static_cast<int>(entries_.size()));
  btDbvtNode* leaf = trees_[static_cast<std::size_t>(tree)].insert(BroadphaseBox(object), object.getBroadphaseHandle());
  entries_.push_back({&object, leaf, tree});
  occupied_ |= 1ull << tree;
}

void SolidQueryTree::Remove(btCollisionObject& object) {
  const int slot = object.getUserIndex3();
  if (slot == kNoSlot) return;
  const Entry& entry = entries_[static_cast<std::size_t>(slot)];
  btDbvt& tree = trees_[static_cast<std::size_t>(entry.tree)];
  tree.remove(entry.leaf);
  if (!tree.m_root) occupied_ &= ~(1ull << entry.tree);
  object.setUserIndex3(kNoSlot);
  // The last entry fills the gap, and its object must learn the new slot: removing slot 1 of 4
  // moves slot 3 to 1. The reference entry aliases this slot, so it must not be used from here on.
  entries_[static_cast<std::size_t>(slot)] = entries_.back();
  entries_.pop_back();
  if (static_cast<std::size_t>(slot) < entries_.size()) entries_[static_cast<std::size_t>(slot)].object->setUserIndex3(slot);
}

void SolidQueryTree::Refresh() {
  stale_ = false;
  std::uint64_t moved = 0;
  for (Entry& e : entries_) {
    btDbvtVolume box = BroadphaseBox(*e.object);
    // Unmoved boxes are skipped, so only trees with a changed leaf pay for the incremental
    // optimisation below.
    if (!NotEqual(box, e.leaf->volume)) continue;
    trees_[static_cast<std::size_t>(e.tree)].update(e.leaf, box);
    moved |= 1ull << e.tree;
  }
  for (int t = 0; t <= kMixedTree; ++t) {
    if (moved & (1ull << t)) trees_[static_cast<std::size_t>(t)].optimizeIncremental(1);
  }
}

void SolidQueryTree::RayTest(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& walk,
                             std::uint32_t mask, const btVector3& aabbMin, const btVector3& aabbMax) {
  if (stale_) Refresh();
  LeafToWalk leaves(walk);
  // Each round clears the lowest set bit. The mixed tree is walked whatever the mask, so the
  // callback can receive objects outside it and has to filter them itself.
  for (std::uint64_t todo = occupied_ & (mask | (1ull << kMixedTree)); todo != 0; todo &= todo - 1) {
    const btDbvt& tree = trees_[static_cast<std::size_t>(std::countr_zero(todo))];
    tree.rayTestInternal(tree.m_root, from, to, walk.m_rayDirectionInverse, walk.m_signs, walk.m_lambda_max, aabbMin,
                         aabbMax, stack_, leaves);
  }
}

void SolidQueryTree::CollectOverlapping(const btVector3& lo, const btVector3& hi, std::uint32_t mask,
                                        std::vector<const btDbvtNode*>& leaves) {
  if (stale_) Refresh();
  leaves.clear();
  for (std::uint64_t todo = occupied_ & (mask | (1ull << kMixedTree)); todo != 0; todo &= todo - 1) {
    const btDbvt& tree = trees_[static_cast<std::size_t>(std::countr_zero(todo))];
    // Depth first, second child first: the order of Bullet's ray walk.
    boxStack_.clear();
    if (tree.m_root) boxStack_.push_back(tree.m_root);
    while (!boxStack_.empty()) {
      const btDbvtNode* node = boxStack_.back();
      boxStack_.pop_back();
      const btVector3& mins = node->volume.Mins();
      const btVector3& maxs = node->volume.Maxs();
      // The comparisons are strict, so boxes that merely touch count as overlapping.
      if (mins.x() > hi.x() || maxs.x() < lo.x() || mins.y() > hi.y() || maxs.y() < lo.y() || mins.z() > hi.z() ||
          maxs.z() < lo.z()) {
        continue;
      }
      if (node->isinternal()) {
        boxStack_.push_back(node->childs[0]);
        boxStack_.push_back(node->childs[1]);
      } else {
        leaves.push_back(node);
      }
    }
  }
}

}  // namespace engine::detail
