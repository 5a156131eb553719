#pragma once
// When the game's random sequence gets a new seed, and restarting the
// sequence from the stored seed so that a game replays the same spins.

namespace tavlero {

// Draws a new seed 1..50,000,000, different from the current one, into
// randomSeed; markChanged also sets seedChanged.
void NewRandomSeed(bool markChanged);

// Renews the seed when the reseed period has passed since the stored time
// (changed tells whether it did), then restarts the random sequence from
// randomSeed.
void RenewSeedIfDue(bool& changed);

}  // namespace tavlero
