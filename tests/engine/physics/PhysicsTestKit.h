/*
 * Builds small physics scenes for tests and logs what the objects in them hear. The fixture fixes
 * the frame time at construction, so a test places its objects, advances the world with Steps and
 * then reads positions, velocities or hits. The body and box helpers share one path: create a
 * named object at a position, add a collider, then a rigidbody if it should move. A recorder added
 * to an object appends to its log during those steps, and the test queries the log afterwards.
 */
#pragma once
// Scene helpers for the physics tests: a world stepping exactly one 0.02 s fixed step per frame, bodies and
// meshes made in one line, and a component that records the contact callbacks it hears.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsMesh.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/testkit/EngineTest.h"

namespace crag::testing {

inline constexpr float kStep = 0.02f;

class PhysicsTest : public EngineTest {
 protected:
  // Runs before the test's own body, so every scene starts with this frame time; Steps(50) then
  // covers one second.
  PhysicsTest() { clock().SetFrameSeconds(kStep); }

  // n fixed steps (one per frame).
  void Steps(int n) { Frames(n); }

  engine::GameObject* Object(const std::string& name, engine::Vector3 position = {}) {
    engine::GameObject* go = world().CreateGameObject(name);
    go->transform()->SetPosition(position);
    return go;
  }
  // The mass is set directly, not derived from the radius. The result is the rigidbody; reach the
  // object through its gameObject().
  engine::Rigidbody* SphereBody(const std::string& name, engine::Vector3 position, float radius = 0.5f, float mass = 1.f) {
    engine::GameObject* go = Object(name, position);
    go->AddComponent<engine::SphereCollider>()->SetRadius(radius);
    auto* rb = go->AddComponent<engine::Rigidbody>();
    rb->SetMass(mass);
    return rb;
  }
  engine::Rigidbody* BoxBody(const std::string& name, engine::Vector3 position, engine::Vector3 size, float mass = 1.f) {
    engine::GameObject* go = Object(name, position);
    go->AddComponent<engine::BoxCollider>()->SetSize(size);
    auto* rb = go->AddComponent<engine::Rigidbody>();
    rb->SetMass(mass);
    return rb;
  }
  // Static because no rigidbody is added. The size is the full extent, so a box 1 high centred at
  // y = -0.5 has its top at y = 0.
  engine::BoxCollider* StaticBox(const std::string& name, engine::Vector3 position, engine::Vector3 size) {
    auto* box = Object(name, position)->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    return box;
  }
  engine::MeshCollider* StaticMesh(const std::string& name, std::shared_ptr<engine::PhysicsMesh> mesh,
                                   engine::Vector3 position = {}) {
    auto* collider = Object(name, position)->AddComponent<engine::MeshCollider>();
    collider->SetSharedMesh(std::move(mesh));
    return collider;
  }
};

// A profile y = height(z) for z in [0, length], extruded over x in [-halfWidth, halfWidth]; faces point up.
template <class Height>
std::shared_ptr<engine::PhysicsMesh> ProfileMesh(int segments, float length, float halfWidth, Height height) {
  std::vector<engine::Vector3> vertices;
  std::vector<int> triangles;
  for (int i = 0; i <= segments; ++i) {
    // Computed from i instead of summed up, so rounding doesn't build up along the profile. Needs
    // segments >= 1, since 0 would divide zero by zero.
    const float z = length * static_cast<float>(i) / static_cast<float>(segments);
    vertices.push_back({-halfWidth, height(z), z});
    vertices.push_back({halfWidth, height(z), z});
  }
  for (int i = 0; i < segments; ++i) {
    const int a0 = 2 * i, b0 = 2 * i + 1, a1 = 2 * i + 2, b1 = 2 * i + 3;
    // Winding a0, a1, b0 gives a normal along +y on a flat profile; swapping two indices would
    // turn the face down. Segment i owns triangles 2i and 2i + 1, so a hit's triangleIndex / 2 is
    // its segment: triangle 3 lies in segment 1.
    triangles.insert(triangles.end(), {a0, a1, b0, b0, a1, b1});
  }
  return std::make_shared<engine::PhysicsMesh>(std::move(vertices), std::move(triangles));
}

// Records every trigger and collision callback its object hears.
class ContactRecorder final : public engine::Behaviour {
 public:
  // Trigger entries fill only kind and other; the remaining fields keep their defaults.
  struct Entry {
    std::string kind;
    std::string other;
    int contacts = 0;
    engine::Vector3 normal{};  // of the first contact
    engine::Vector3 relativeVelocity{};
    engine::Vector3 impulse{};
    std::string thisCollider;  // of the first contact
  };

  void OnTriggerEnter(engine::Collider* other) override { Trigger("TriggerEnter", other); }
  void OnTriggerStay(engine::Collider* other) override { Trigger("TriggerStay", other); }
  void OnTriggerExit(engine::Collider* other) override { Trigger("TriggerExit", other); }
  void OnCollisionEnter(const engine::Collision& c) override { Contact("CollisionEnter", c); }
  void OnCollisionStay(const engine::Collision& c) override { Contact("CollisionStay", c); }
  void OnCollisionExit(const engine::Collision& c) override { Contact("CollisionExit", c); }

  [[nodiscard]] int Count(const std::string& kind) const {
    int n = 0;
    for (const Entry& e : log) n += e.kind == kind ? 1 : 0;
    return n;
  }
  // Null if nothing matches. The pointer goes into log, so a later step that records another
  // callback can invalidate it.
  [[nodiscard]] const Entry* First(const std::string& kind) const {
    for (const Entry& e : log) {
      if (e.kind == kind) return &e;
    }
    return nullptr;
  }
  // Kinds other than the Stays, in order.
  [[nodiscard]] std::vector<std::string> Sequence() const {
    std::vector<std::string> out;
    for (const Entry& e : log) {
      // Gives strings such as "TriggerEnter:ball". Stays repeat with the number of steps, so
      // dropping them lets a test compare the whole list.
      if (e.kind.find("Stay") == std::string::npos) out.push_back(e.kind + ":" + e.other);
    }
    return out;
  }

  std::vector<Entry> log;

 private:
  void Trigger(const char* kind, engine::Collider* other) { log.push_back({kind, other->gameObject()->name()}); }
  void Contact(const char* kind, const engine::Collision& c) {
    Entry e{kind, c.gameObject()->name(), c.contactCount()};
    // Contact 0 is read only when there is one; otherwise normal and thisCollider stay at their
    // defaults.
    if (c.contactCount() > 0) {
      e.normal = c.GetContact(0).normal;
      e.thisCollider = c.GetContact(0).thisCollider->gameObject()->name();
    }
    e.relativeVelocity = c.relativeVelocity();
    e.impulse = c.impulse();
    log.push_back(e);
  }
};

}  // namespace crag::testing
