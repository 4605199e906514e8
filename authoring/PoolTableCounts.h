#pragma once

// How many objects of each of the board's pool kinds are made at start-up.
// Enough for the largest board and a round of explosions, so that a level
// never instantiates while it runs.
struct PoolTableCounts {
    int standardCandy = 100;
    int nodeExplosionFx = 40;
    int bombCandy = 8;
    int bombExplosion = 6;
    int rocketCandy = 8;
    int rocketBullet = 12;
    int specialTask = 20;  // each of the four kinds
    int currency = 0;      // each of the three currency effect kinds
};
