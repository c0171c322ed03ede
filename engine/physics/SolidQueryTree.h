#pragma once
// Internal: the world's solid (non-trigger) objects in a bounding-volume tree of their own, beside Bullet's
// broadphase. Ray and sweep queries that ignore triggers walk this tree instead, so a level strewn with pickup
// and checkpoint triggers costs them nothing.
//
// Each leaf carries the very box Bullet's broadphase holds for its object (copied, never recomputed), so a walk
// here meets exactly the objects a broadphase walk would, minus the triggers. The copies are brought up to date
// lazily: the scene marks the tree stale wherever Bullet may have moved a box (a step, a teleport, a placed
// static), and the next query refreshes the leaves whose box changed.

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

  // Bullet's broadphase ray walk over the solids only: calls walk.process for each object whose box the ray,
  // widened by [aabbMin, aabbMax], meets. The walk's aim (inverse direction, signs, length) must be set.
  void RayTest(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& walk,
               const btVector3& aabbMin, const btVector3& aabbMax);

 private:
  struct Entry {
    btCollisionObject* object;
    btDbvtNode* leaf;
  };
  void Refresh();

  btDbvt tree_;
  std::vector<Entry> entries_;  // the object's user index 3 is its slot here
  btAlignedObjectArray<const btDbvtNode*> stack_;
  bool stale_ = false;
};

}  // namespace engine::detail
