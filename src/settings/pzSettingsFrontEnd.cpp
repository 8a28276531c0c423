#include "settings/pzSettingsFrontEnd.h"

namespace Trelvin {

pzSettingsFrontEnd::pzSettingsFrontEnd() : mLanguageID(0) {}

pzSettingsFrontEnd::pzSettingsFrontEnd(const pzSettingsFrontEnd& other) = default;

pzSettingsFrontEnd& pzSettingsFrontEnd::operator=(const pzSettingsFrontEnd& other) = default;

pzSettingsFrontEnd::~pzSettingsFrontEnd() = default;

} // namespace Trelvin
