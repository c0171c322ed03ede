#pragma once
// Internal: the world's solid (non-trigger) objects in bounding-volume trees of their own, beside Bullet's
// broadphase: one per layer, and one for bodies whose colliders sit on several layers. Ray and sweep queries
// that ignore triggers walk these instead, only the trees their layer mask takes in, so a level strewn with
// pickup triggers costs them nothing, and a wheel's ground ray never meets the vehicle it starts inside.
//
// Each leaf carries the very box Bullet's broadphase holds for its object (copied, never recomputed), so a walk
// here meets exactly the objects a broadphase walk would, minus the triggers. The copies are brought up to date
// lazily: the scene marks the tree stale wherever Bullet may have moved a box (a step, a teleport, a placed
// static), and the next query refreshes the leaves whose box changed.

#include <array>
#include <cstdint>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

class btBroadphaseRayCallback;
class btCollisionObject;

namespace engine::detail {

class SolidQueryTree {
 public:
  SolidQueryTree() = default;
  SolidQueryTree(const SolidQueryTree&) = delete;
  SolidQueryTree& operator=(const SolidQueryTree&) = delete;
  ~SolidQueryTree() = default;  // the objects may be gone already: they are not touched

  // The object must already be in the broadphase (it has a handle); adding one twice does nothing.
  void Add(btCollisionObject& object);
  void Remove(btCollisionObject& object);
  void MarkStale() { stale_ = true; }
  [[nodiscard]] int size() const { return static_cast<int>(entries_.size()); }

  // Bullet's broadphase ray walk over the solids only: calls walk.process for each object on a layer in `mask`
  // (or on several layers) whose box the ray, widened by [aabbMin, aabbMax], meets. The walk's aim (inverse
  // direction, signs, length) must be set.
  void RayTest(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& walk, std::uint32_t mask,
               const btVector3& aabbMin, const btVector3& aabbMax);
  // The leaves on a layer in `mask` (or on several layers) whose boxes overlap [lo, hi], in the order RayTest's
  // walks meet them, so a query that tests each leaf on its own ends up visiting what RayTest would visit.
  void CollectOverlapping(const btVector3& lo, const btVector3& hi, std::uint32_t mask,
                          std::vector<const btDbvtNode*>& leaves);

 private:
  static constexpr int kMixedTree = 32;  // after one tree per layer
  struct Entry {
    btCollisionObject* object;
    btDbvtNode* leaf;
    int tree;
  };
  void Refresh();

  std::array<btDbvt, kMixedTree + 1> trees_;
  std::uint64_t occupied_ = 0;  // bit t: trees_[t] holds a leaf
  std::vector<Entry> entries_;  // the object's user index 3 is its slot here
  btAlignedObjectArray<const btDbvtNode*> stack_;
  std::vector<const btDbvtNode*> boxStack_;
  bool stale_ = false;
};

}  // namespace engine::detail
