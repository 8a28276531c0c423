/*
 * Builds the rendering settings from the default or a preset value set and writes them out as
 * debug text. The rules for presets and accepted values lie in pzRenderingRules; this code only
 * stores their result in mValues. serialize() gives the shared frame one callback for the
 * constants and one for the members, and both walk a name list and a value array in step.
 */
#include "settings/pzSettingsRendering.h"

#include "settings/pzSettingsSerialize.h"

namespace Trelvin {

pzSettingsRendering::pzSettingsRendering() : mValues(pzRenderingRules::kDefaults) {}

// Takes the same route as set(), so building with a preset and setting it later give the same
// values.
pzSettingsRendering::pzSettingsRendering(std::int16_t preset) : mValues(pzRenderingRules::preset(preset)) {}

pzSettingsRendering::pzSettingsRendering(const pzSettingsRendering& other) = default;

pzSettingsRendering& pzSettingsRendering::operator=(const pzSettingsRendering& other) = default;

pzSettingsRendering::~pzSettingsRendering() = default;

pzString pzSettingsRendering::serialize(std::int32_t target, std::int32_t what, std::int32_t depth,
                                        std::int32_t level, const pzString& path) const {
    // Both callbacks capture this label by reference, which works because write() calls them
    // before it returns and keeps neither.
    const pzString sInt(L"tSInt");
    return pzSettingsSerialize::write(
        target, what, depth, level, path, "pzSettingsRendering.cpp",
        [&sInt](const pzSerialize& out, pzStreamStringOut& stream) {
            // Padded to the 26 characters of kDefaultPixelInterpolation, so kOn gets 23 blanks.
            const auto names = pzSettingsSerialize::padded(
                {L"kOn", L"kOff", L"kDefault", L"kSpeed", L"kQuality", L"kSourceOver", L"kSourceCopy",
                 L"kNearestNeighbor", L"kBilinear", L"kBicubic", L"kDefaultCompositingMode",
                 L"kDefaultPixelInterpolation", L"kDefaultAlphaInterpolation", L"kDefaultShapeAntialiasing",
                 L"kDefaultTextAntialiasing", L"kDefaultColorRendering", L"kDefaultDithering",
                 L"kDefaultFractionalMetrics"});
            // 18 values for 18 names, in the same order. A constant added to one list only would
            // shift the pairs or make the loop read past the array.
            const std::int16_t values[] = {kOn, kOff, kDefault, kSpeed, kQuality, kSourceOver, kSourceCopy,
                                           kNearestNeighbor, kBilinear, kBicubic, kDefaultCompositingMode,
                                           kDefaultPixelInterpolation, kDefaultAlphaInterpolation,
                                           kDefaultShapeAntialiasing, kDefaultTextAntialiasing,
                                           kDefaultColorRendering, kDefaultDithering, kDefaultFractionalMetrics};
            for (std::size_t i = 0; i < names.size(); ++i) {
                // The value is widened to 32 bits for the call, while the label still names the
                // 16-bit type.
                out.addConstant(stream, sInt, names[i], static_cast<std::int32_t>(values[i]));
            }
        },
        [this, &sInt](const pzSerialize& out, pzStreamStringOut& stream) {
            const auto names = pzSettingsSerialize::padded(
                {L"mCompositingMode", L"mPixelInterpolation", L"mAlphaInterpolation", L"mShapeAntialiasing",
                 L"mTextAntialiasing", L"mColorRendering", L"mDithering", L"mFractionalMetrics"});
            // A snapshot of the eight fields in the order of the names above; the index is the
            // only link between a field and its name.
            const std::int16_t values[] = {mValues.compositingMode,   mValues.pixelInterpolation,
                                           mValues.alphaInterpolation, mValues.shapeAntialiasing,
                                           mValues.textAntialiasing,  mValues.colorRendering,
                                           mValues.dithering,         mValues.fractionalMetrics};
            for (std::size_t i = 0; i < names.size(); ++i) {
                out.addVariable(stream, sInt, names[i], static_cast<std::int32_t>(values[i]));
            }
        });
}

} // namespace Trelvin
