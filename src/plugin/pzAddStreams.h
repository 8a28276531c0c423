#pragma once

#include "fmx/FMXTypes.h"

#include <cstdint>

class pzInterface;

// Fills the empty container with the request's picture streams: one entry per stream of
// a picture format the host knows (in the output's order), then the size of the first
// stream, then the file name when the drawing has one. Answers the host's code: that of
// the first entry the host refused, else 0 when every entry went in.
fmx::errcode pzAddStreams(const pzInterface* driver, fmx::BinaryDataAutoPtr& container,
                          const fmx::ExprEnv& environment);

// The host stream type of an image format id; false for formats the host has no type for.
bool pzHostStreamType(std::int16_t formatID, fmx::QuadChar& type);

// A picture dimension as the size entry holds it: the fraction dropped, the low 16 bits kept.
std::int16_t pzSizeEntryValue(float value);
