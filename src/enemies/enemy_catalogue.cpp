#include "enemies/enemy_catalogue.h"

#include "gfx/asset_table.h"

// enemyImages[N - 1] holds Data/Sprites/EnemyN; the kind number and the file number differ.
constinit const std::array<EnemyType, kLastEnemyKind + 1> enemyCatalogue = {{
    {nullptr, 0, 0, 0, 0},
    {&assets.enemyImages[0], 10, 150, 200, 4},    //  1: Enemy1
    {&assets.enemyImages[12], 20, 250, 180, 3},   //  2: Enemy13
    {&assets.enemyImages[2], 20, 230, 180, 3},    //  3: Enemy3
    {&assets.enemyImages[1], 10, 185, 100, 3},    //  4: Enemy2
    {&assets.enemyImages[5], 10, 150, 100, 2},    //  5: Enemy6
    {&assets.enemyImages[6], 10, 150, 180, 4},    //  6: Enemy7
    {&assets.enemyImages[7], 25, 250, 180, 2},    //  7: Enemy8
    {&assets.enemyImages[8], 5, 50, 180, 5},      //  8: Enemy9, 32 x 32
    {&assets.enemyImages[9], 5, 75, 180, 5},      //  9: Enemy10, 32 x 32
    {&assets.enemyImages[3], 100, 260, 100, 4},   // 10: Enemy4
    {&assets.enemyImages[4], 100, 275, 90, 3},    // 11: Enemy5
    {&assets.enemyImages[15], 100, 245, 90, 3},   // 12: Enemy16
    {&assets.enemyImages[10], 100, 5500, 90, 6},  // 13: Enemy11
    {&assets.enemyImages[14], 100, 5555, 90, 6},  // 14: Enemy15
}};

// The big ones differ only in their picture; each gun picks its own pattern.
constinit const std::array<EnemyType, kBigEnemyKinds> bigEnemyCatalogue = {{
    {&assets.enemyImages[kFirstBigEnemyImageSlot + 0], 1000, 15000, 100, 1},  // BIG1
    {&assets.enemyImages[kFirstBigEnemyImageSlot + 1], 1000, 15000, 100, 1},  // BIG2
    {&assets.enemyImages[kFirstBigEnemyImageSlot + 2], 1000, 15000, 100, 1},  // BIG3
    {&assets.enemyImages[kFirstBigEnemyImageSlot + 3], 1000, 15000, 100, 1},  // BIG4
}};
