// The per-step passes over the object lists: update, collisions, shadows, sprites.
#pragma once

struct ObjectGroup;
struct ObjectList;

// Removes the objects found dead, runs every other object's behaviour, adds its velocity
// and steps its animation.
void UpdateObjects(ObjectGroup* group);
// Calls the collide function of each object of a for every overlapping object of b.
void CollideLists(ObjectList* a, ObjectList* b);
void DrawObjectShadows(ObjectGroup* group);
// Draws every visible object; a pending hit flash darkens that object for this draw only.
void DrawObjects(ObjectGroup* group);
// One game step of the objects: update, enemy side against player side, shadows, sprites.
void RunObjects();
