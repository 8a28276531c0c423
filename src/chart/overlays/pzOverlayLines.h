#pragma once

#include <cstdint>
#include <memory>

class pzLine2DOLD;
class pzUserSettings;

// The style line of an overlay drawn as plain lines (drop lines, error bars): flat ends, the
// default join, the given width and colour {red, green, blue, alpha} with a pattern. The line
// may carry an error of its own; throws when memory runs out.
std::unique_ptr<pzLine2DOLD> pzMakeOverlayLine(const pzUserSettings* settings, float width, const std::int16_t* rgba,
                                               std::int16_t pattern);
