#pragma once

#include <benchmark/benchmark.h>

// The benchmarks. Each plays its scene and reports its figures.

namespace bench {

/// Every lobby screen, then twenty round trips to the battle. It must run first: a peak of memory cannot be undone.
void memory(benchmark::State& state);
/// The heaviest fight, in the world given as the argument. An iteration is a frame.
void fight(benchmark::State& state);
/// A hundred items, with the inventory being flung to and fro. An iteration is a frame.
void lobby(benchmark::State& state);
/// In real time: the title, every lobby screen, the battle, a change of world, and back.
void journey(benchmark::State& state);
/// The real program, from its start to its first frame.
void launch(benchmark::State& state);
/// The real main loop, minimised in the middle of a fight.
void minimised(benchmark::State& state);
/// Sixteen clients that each buy as fast as they are answered.
void serviceRate(benchmark::State& state);
/// The real service, beside 400 clients that ask for a large picture and never read it.
void unreadPictures(benchmark::State& state);
/// The real service, with as many clients as it takes, each asking for a 20 MB picture that it never reads.
void unreadAtTheCap(benchmark::State& state);
/// Sixty-four clients that each buy as fast as they are answered, while a copy of the database file is watched.
void serviceLog(benchmark::State& state);
/// Sign-ups one after another, each of a new player with a plain nickname or of the worst one that a body can hold.
void signUps(benchmark::State& state);

}  // namespace bench
