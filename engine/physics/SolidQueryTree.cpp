#include "engine/physics/SolidQueryTree.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace engine::detail {

namespace {

// Not in the tree. Bullet leaves user index 3 at -1 unless someone sets it.
constexpr int kNoSlot = -1;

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
  object.setUserIndex3(static_cast<int>(entries_.size()));
  entries_.push_back({&object, tree_.insert(BroadphaseBox(object), object.getBroadphaseHandle())});
}

void SolidQueryTree::Remove(btCollisionObject& object) {
  const int slot = object.getUserIndex3();
  if (slot == kNoSlot) return;
  tree_.remove(entries_[static_cast<std::size_t>(slot)].leaf);
  object.setUserIndex3(kNoSlot);
  entries_[static_cast<std::size_t>(slot)] = entries_.back();
  entries_.pop_back();
  if (static_cast<std::size_t>(slot) < entries_.size()) entries_[static_cast<std::size_t>(slot)].object->setUserIndex3(slot);
}

void SolidQueryTree::Refresh() {
  stale_ = false;
  bool moved = false;
  for (Entry& e : entries_) {
    btDbvtVolume box = BroadphaseBox(*e.object);
    if (!NotEqual(box, e.leaf->volume)) continue;
    tree_.update(e.leaf, box);
    moved = true;
  }
  if (moved) tree_.optimizeIncremental(1);
}

void SolidQueryTree::RayTest(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& walk,
                             const btVector3& aabbMin, const btVector3& aabbMax) {
  if (stale_) Refresh();
  LeafToWalk leaves(walk);
  tree_.rayTestInternal(tree_.m_root, from, to, walk.m_rayDirectionInverse, walk.m_signs, walk.m_lambda_max, aabbMin,
                        aabbMax, stack_, leaves);
}

}  // namespace engine::detail
