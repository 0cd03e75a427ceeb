/*
 * Keeps game objects in doubly linked lists, and those lists in one group whose order the update
 * and draw passes follow. Appending, unlinking and clearing keep the first and last pointers in
 * step with the neighbours' links. Clearing releases the objects but only unlinks the player ship,
 * since objectLists.playerShip keeps pointing at it.
 */
#include "game/object_list.h"

#include <new>

#include "game/objects.h"
#include "game/player_ship.h"
#include "gfx/frame.h"

ObjectLists objectLists;

void SetUpObjectLists() {
  if (objectLists.objectGroup != nullptr) return;
  objectLists.objectGroup = NewObjectGroup(&screenTarget);
  objectLists.playerList = NewObjectList();
  objectLists.enemyList = NewObjectList();
  objectLists.effectList = NewObjectList();
  // Without memory for these the game cannot fly; the lists stay null and the flight
  // screens find nothing to run.
  if (objectLists.objectGroup == nullptr || objectLists.playerList == nullptr || objectLists.enemyList == nullptr ||
      objectLists.effectList == nullptr)
    return;
  // Later lists are drawn over earlier ones, so floating texts end up on top.
  AppendList(objectLists.playerList, objectLists.objectGroup);
  AppendList(objectLists.enemyList, objectLists.objectGroup);
  AppendList(objectLists.effectList, objectLists.objectGroup);
}

ObjectGroup* NewObjectGroup(DrawTarget* target) {
  ObjectGroup* group = new (std::nothrow) ObjectGroup{};
  if (group == nullptr) {
    objectMemory.objectsOutOfMemory = 1;
    return nullptr;
  }
  group->target = target;
  return group;
}

ObjectList* NewObjectList() {
  ObjectList* list = new (std::nothrow) ObjectList{};
  if (list == nullptr) objectMemory.objectsOutOfMemory = 1;
  return list;
}

void AppendList(ObjectList* list, ObjectGroup* group) {
  list->next = nullptr;
  list->prev = group->last;
  if (group->last != nullptr) group->last->next = list;
  else group->first = list;
  group->last = list;
}

ObjectList* NextList(ObjectGroup* group, ObjectList* list) { return list == nullptr ? group->first : list->next; }

GameObject* NextObject(ObjectList* list, GameObject* obj) { return obj == nullptr ? list->first : obj->next; }

// The object must be in no list yet, as its old links are overwritten. One appended to the list
// being updated still gets its turn in that pass.
void AppendObject(GameObject* obj, ObjectList* list) {
  obj->next = nullptr;
  obj->prev = list->last;
  if (list->last != nullptr) list->last->next = obj;
  else list->first = obj;
  list->last = obj;
}

// The object must belong to this list: where it has no neighbour, list->first or list->last is
// moved instead. Walkers must read next beforehand, as both links are cleared here.
void UnlinkObject(GameObject* obj, ObjectList* list) {
  if (obj->prev != nullptr) obj->prev->next = obj->next;
  else list->first = obj->next;
  if (obj->next != nullptr) obj->next->prev = obj->prev;
  else list->last = obj->prev;
  obj->next = nullptr;
  obj->prev = nullptr;
}

void ClearObjectList(ObjectList* list) {
  if (list == nullptr) return;
  while (list->first != nullptr) {
    GameObject* obj = list->first;
    UnlinkObject(obj, list);
    // The ship is never released, whichever list it was found in.
    if (obj != objectLists.playerShip) FreeObject(obj);
  }
}

// Clearing unlinks the ship first, so it is not linked in twice. This also brings back a ship that
// the update pass took out as dead.
void ClearPlayerShots() {
  if (objectLists.playerList == nullptr) return;
  ClearObjectList(objectLists.playerList);
  if (objectLists.playerShip != nullptr) AppendObject(objectLists.playerShip, objectLists.playerList);
}

// Objects marked dead still count until the update pass removes them.
uint32_t CountObjects(const ObjectList* list) {
  uint32_t count = 0;
  if (list == nullptr) return 0;
  for (const GameObject* obj = list->first; obj != nullptr; obj = obj->next) ++count;
  return count;
}
