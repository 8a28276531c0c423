#pragma once

// The floor of a request's picture: the streams' two encoders alone, one after the other, on
// the picture its PNG stream holds. The JPEG is the streams' own encoder at their quality;
// the PNG is libpng over zlib at level 6, its strategy for filtered data and the streams'
// "up" filter, on one thread: a fixed yardstick that a change of the streams' deflater does
// not move.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

void pzBenchEncodeFloor(benchmark::State& state, const std::vector<std::uint8_t>& png);
