#include "settings/pzSettingsRendering.h"

namespace Trelvin {

pzSettingsRendering::pzSettingsRendering() : mValues(pzRenderingRules::kDefaults) {}

pzSettingsRendering::pzSettingsRendering(std::int16_t preset) : mValues(pzRenderingRules::preset(preset)) {}

pzSettingsRendering::pzSettingsRendering(const pzSettingsRendering& other) = default;

pzSettingsRendering& pzSettingsRendering::operator=(const pzSettingsRendering& other) = default;

pzSettingsRendering::~pzSettingsRendering() = default;

} // namespace Trelvin
