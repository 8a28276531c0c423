/*
 * Makes the reference-counted patterns, functions and shadings that describe fills, and evaluates
 * a function's colour at a given t. Patterns and functions carry the caller's info pointer and
 * hand it to the release callback, if there is one, when they are destroyed. A shading holds a
 * reference to its function, so the function and its info last at least as long as the shading.
 */
#include "macos/QuartzObjects.h"

#include <algorithm>

CGPattern::~CGPattern() {
    if (callbacks.releaseInfo != nullptr)
        callbacks.releaseInfo(info);
}

CGPatternRef CGPatternCreate(void* info, CGRect bounds, CGAffineTransform matrix, CGFloat xStep, CGFloat yStep,
                             CGPatternTiling, bool isColored, const CGPatternCallbacks* callbacks) {
    auto* pattern = new CGPattern;
    pattern->info = info;
    pattern->bounds = bounds;
    pattern->matrix = matrix;
    pattern->xStep = xStep;
    pattern->yStep = yStep;
    pattern->isColored = isColored;
    // The callbacks are copied, so the caller's structure need not outlive this call.
    if (callbacks != nullptr)
        pattern->callbacks = *callbacks;
    return pattern;
}

CGPatternRef CGPatternRetain(CGPatternRef pattern) { return quartzRetain(pattern); }

void CGPatternRelease(CGPatternRef pattern) { quartzRelease(pattern); }

CGFunction::~CGFunction() {
    if (callbacks.releaseInfo != nullptr)
        callbacks.releaseInfo(info);
}

std::vector<CGFloat> CGFunction::evaluate(CGFloat t) const {
    // std::clamp needs its lower bound first, so the domain's ends are sorted: with a domain of 1
    // to 0, a t of 1.5 becomes 1.
    const CGFloat input = std::clamp(t, std::min(domain[0], domain[1]), std::max(domain[0], domain[1]));
    // At least four outputs, so that a colour's four components can be read even from a function
    // with fewer; those the callback does not write stay 0.
    std::vector<CGFloat> out(std::max<std::size_t>(rangeDimension, 4), 0);
    if (callbacks.evaluate != nullptr)
        callbacks.evaluate(info, &input, out.data());
    // Without a range the list is empty and the outputs stay as the callback left them. Otherwise
    // output i is held between entries 2i and 2i + 1.
    for (std::size_t i = 0; i < rangeDimension && 2 * i + 1 < range.size(); ++i)
        out[i] = std::clamp(out[i], range[2 * i], range[2 * i + 1]);
    return out;
}

CGFunctionRef CGFunctionCreate(void* info, std::size_t domainDimension, const CGFloat* domain,
                               std::size_t rangeDimension, const CGFloat* range,
                               const CGFunctionCallbacks* callbacks) {
    // On a null answer the release callback is not called, so info is still the caller's to free.
    if (callbacks == nullptr || callbacks->evaluate == nullptr || domainDimension != 1)
        return nullptr;
    auto* function = new CGFunction;
    function->info = info;
    function->callbacks = *callbacks;
    if (domain != nullptr) {
        function->domain[0] = domain[0];
        function->domain[1] = domain[1];
    }
    function->rangeDimension = rangeDimension;
    // The caller's array must hold a low and a high bound for each output: six numbers for three
    // outputs.
    if (range != nullptr)
        function->range.assign(range, range + 2 * rangeDimension);
    return function;
}

CGFunctionRef CGFunctionRetain(CGFunctionRef function) { return quartzRetain(function); }

void CGFunctionRelease(CGFunctionRef function) { quartzRelease(function); }

CGShading::~CGShading() { quartzRelease(function); }

namespace {

CGShading* makeShading(bool radial, CGPoint start, CGFloat startRadius, CGPoint end, CGFloat endRadius,
                       CGFunction* function, bool extendStart, bool extendEnd) {
    if (function == nullptr)
        return nullptr;
    auto* shading = new CGShading;
    shading->radial = radial;
    shading->start = start;
    shading->end = end;
    shading->startRadius = startRadius;
    shading->endRadius = endRadius;
    // The shading's own reference, given back in its destructor; the caller may release the
    // function once the shading is made.
    shading->function = quartzRetain(function);
    shading->extendStart = extendStart;
    shading->extendEnd = extendEnd;
    return shading;
}

}  // namespace

CGShadingRef CGShadingCreateAxial(CGColorSpaceRef, CGPoint start, CGPoint end, CGFunctionRef function,
                                  bool extendStart, bool extendEnd) {
    // An axis has no circles, so both radii are 0 and the radial flag tells the two kinds apart.
    return makeShading(false, start, 0, end, 0, function, extendStart, extendEnd);
}

CGShadingRef CGShadingCreateRadial(CGColorSpaceRef, CGPoint start, CGFloat startRadius, CGPoint end,
                                   CGFloat endRadius, CGFunctionRef function, bool extendStart, bool extendEnd) {
    return makeShading(true, start, startRadius, end, endRadius, function, extendStart, extendEnd);
}

CGShadingRef CGShadingRetain(CGShadingRef shading) { return quartzRetain(shading); }

void CGShadingRelease(CGShadingRef shading) { quartzRelease(shading); }
