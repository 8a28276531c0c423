#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class pzAssign;
class pzPaintOLD;

// The paint and pattern lists that grid lines and stripes read from their script calls
// and cycle over their lines or bands.
namespace pzGridAttributes {

using PaintList = std::vector<std::unique_ptr<pzPaintOLD>>;

// A solid paint of four colour components.
std::unique_ptr<pzPaintOLD> makeSolidPaint(const std::int16_t* rgba);

// Replaces the list by one paint per argument from the call's offset on (an empty
// argument or an unknown gradient kind gives the default colour; no argument, one default
// paint) and moves the offset past them. Throws when memory runs out.
void readPaints(pzAssign* call, const std::int16_t* defaultColor, PaintList& paints);
// Replaces the list by one pattern per argument (the default for an empty one, or one
// default entry without arguments); the offset stays. Throws when memory runs out.
void readPatterns(const pzAssign* call, std::int16_t defaultPattern, std::vector<std::int16_t>& patterns);

// The paint of line or band n: a copy of paint n mod count with pattern n mod count put on
// it when it is a basic paint and the pattern is not "none"; the stored paint stays as it
// is. A list left empty gives the default colour and pattern. Throws when memory runs out.
std::unique_ptr<pzPaintOLD> paintFor(const PaintList& paints, const std::vector<std::int16_t>& patterns,
                                     std::int32_t n, const std::int16_t* defaultColor);

// Index n of a list of the given size, the index read as unsigned as the lines count.
inline std::size_t cyclic(std::int32_t n, std::size_t size) {
    return static_cast<std::size_t>(static_cast<std::uint32_t>(n)) % size;
}

}  // namespace pzGridAttributes
