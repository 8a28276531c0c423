#include "settings/pzSettingsUser.h"

namespace Trelvin {

pzSettingsUser::pzSettingsUser() = default;

pzSettingsUser::pzSettingsUser(const pzSettingsUser& other) = default;

pzSettingsUser& pzSettingsUser::operator=(const pzSettingsUser& other) = default;

pzSettingsUser::~pzSettingsUser() = default;

} // namespace Trelvin
