#pragma once

// Helpers the Quartz device's source files share; they include the platform headers.
#include "macos/CFData.h"
#include "macos/CoreGraphics.h"

#include <cstdint>
#include <map>
#include <string>

namespace pzQuartzSupport {

// The platform takes single-precision coordinates.
inline CGFloat cg(double value) { return static_cast<CGFloat>(value); }

// A PDF context whose document collects in the growable buffer, with the document texts
// (title, author, creator, subject, keywords) in its information dictionary; none when
// the platform refuses it.
CGContextRef createPDFContext(CFMutableDataRef data, const CGRect& mediaBox,
                              const std::map<std::int32_t, std::wstring>& info);

// Renders page 1 of a PDF document into premultiplied RGBA pixels of width x height (rows
// from the top), on white when opaque is true, else on transparent black. False when the
// document cannot be read or the size is refused.
// The axis of a linear shading on whole device units: the start point cut to its whole
// parts, the end point raised to the next whole number unless it is whole already.
CGPoint snapAxisStart(double x, double y);
CGPoint snapAxisEnd(double x, double y);

bool renderPDFPage(const std::vector<unsigned char>& pdf, std::size_t width, std::size_t height, bool opaque,
                   CGColorSpaceRef space, std::vector<unsigned char>& pixels);

} // namespace pzQuartzSupport
