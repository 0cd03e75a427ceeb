// The lists that hold the game objects and the group that orders them for drawing.
#pragma once
#include <cstdint>

struct DrawTarget;
struct GameObject;

// A list owns its objects; they are doubly linked through their own next/prev.
struct ObjectList {
  ObjectList* next;
  ObjectList* prev;
  GameObject* first;
  GameObject* last;
};

// Lists in drawing order, and the surface every blit goes to.
struct ObjectGroup {
  ObjectList* first;
  ObjectList* last;
  DrawTarget* target;
};

struct ObjectLists {
  // The game's one group and its three lists, in this order:
  ObjectGroup* objectGroup = nullptr;
  ObjectList* playerList = nullptr;  // the ship, its shots and add-ons
  ObjectList* enemyList = nullptr;   // enemies, their shots, crystals, explosions
  ObjectList* effectList = nullptr;  // floating digits and text letters; never collide
  // Made by CreatePlayerShip; kept here with the lists that must never release it.
  GameObject* playerShip = nullptr;  // its angle is the ship's heading
};
extern ObjectLists objectLists;

// Start-up step: the group bound to screenTarget and the three lists in order. Does
// nothing when they already exist.
void SetUpObjectLists();

// Null when memory runs out.
ObjectGroup* NewObjectGroup(DrawTarget* target);
ObjectList* NewObjectList();
void AppendList(ObjectList* list, ObjectGroup* group);
// The list after list, or the group's first list when list is null.
ObjectList* NextList(ObjectGroup* group, ObjectList* list);
// The object after obj, or the list's first object when obj is null.
GameObject* NextObject(ObjectList* list, GameObject* obj);

// Links obj in at the end of list.
void AppendObject(GameObject* obj, ObjectList* list);
// Takes obj out of list without releasing it.
void UnlinkObject(GameObject* obj, ObjectList* list);
// Unlinks and releases every object of the list.
void ClearObjectList(ObjectList* list);
// Empties playerList down to the player ship, which it keeps (and appends again).
void ClearPlayerShots();
// Objects in a list (0 for a null list).
uint32_t CountObjects(const ObjectList* list);
