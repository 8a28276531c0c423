#include "settings/pzSettingsStyle.h"

namespace Trelvin {

pzSettingsStyle::pzSettingsStyle() = default;

pzSettingsStyle::pzSettingsStyle(const pzSettingsStyle& other) = default;

pzSettingsStyle& pzSettingsStyle::operator=(const pzSettingsStyle& other) = default;

pzSettingsStyle::~pzSettingsStyle() = default;

} // namespace Trelvin
