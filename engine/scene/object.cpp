/*
 * Gives each object a table slot on construction and takes it back in the destructor, so a handle
 * can be checked without touching the object's memory. A handle keeps an index and a generation,
 * and Resolve returns the pointer only while the slot's generation still matches. Removed indexes
 * go on a free list that Add uses up before it grows the table.
 */
#include "engine/scene/object.h"

#include <cassert>

namespace engine {
namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};

struct Table {
  std::vector<Slot> slots{Slot{}};  // slot 0 is never used, so a zero handle is null
  std::vector<uint32_t> freeList;
  size_t live = 0;
  int nextInstanceId = 1;
};

// Built on first use, so an Object constructed during static initialisation still finds it ready.
Table& T() {
  static Table table;
  return table;
}

}  // namespace

Object::Object() : instanceId_(T().nextInstanceId++), slot_(ObjectRegistry::Add(this)) {}

Object::~Object() { ObjectRegistry::Remove(slot_); }

uint32_t Object::SlotGeneration() const { return T().slots[slot_].generation; }

void Object::MarkDead() { alive_ = false; }

uint32_t ObjectRegistry::Add(Object* object) {
  Table& t = T();
  ++t.live;
  if (!t.freeList.empty()) {
    uint32_t index = t.freeList.back();
    t.freeList.pop_back();
    t.slots[index].object = object;
    return index;
  }
  t.slots.push_back(Slot{object, 1});
  return static_cast<uint32_t>(t.slots.size() - 1);
}

void ObjectRegistry::Remove(uint32_t index) {
  Table& t = T();
  assert(index < t.slots.size());
  t.slots[index].object = nullptr;
  // Bumped at removal, not at reuse: a handle holding generation 1 stops matching as soon as this
  // becomes 2.
  ++t.slots[index].generation;
  // After wrap-around the count skips 0, which marks a null handle.
  if (t.slots[index].generation == 0) t.slots[index].generation = 1;
  t.freeList.push_back(index);
  --t.live;
}

Object* ObjectRegistry::Resolve(uint32_t index, uint32_t generation) {
  Table& t = T();
  if (index == 0 || index >= t.slots.size()) return nullptr;
  const Slot& s = t.slots[index];
  return s.generation == generation ? s.object : nullptr;
}

uint32_t ObjectRegistry::Generation(uint32_t index) {
  Table& t = T();
  return index < t.slots.size() ? t.slots[index].generation : 0;
}

size_t ObjectRegistry::LiveCount() { return T().live; }

}  // namespace engine
