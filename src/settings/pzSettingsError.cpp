#include "settings/pzSettingsError.h"

namespace Trelvin {

pzSettingsError::pzSettingsError()
    : mDoPlayAlertSound(kDefaultDoPlayAlertSound),
      mDoShowErrorCode(kDefaultDoShowErrorCode),
      mDoShowDescription(kDefaultDoShowDescription),
      mDoShowInputErrorLocation(kDefaultDoShowInputErrorLocation),
      mDoShowErrScriptPart(kDefaultDoShowErrScriptPart),
      mMaxCharsOfErrScriptPart(kOneLine),
      mMessagePrefix(kDefaultMessagePrefix),
      mErrPartPrefix(kDefaultErrPartPrefix),
      mErrPartPostfix(kDefaultErrPartPostfix),
      mDoShowLocation(kDefaultDoShowLocation),
      mDoShowAddlInfo(kDefaultDoShowAddlInfo) {}

pzSettingsError::pzSettingsError(const pzSettingsError& other) = default;

pzSettingsError& pzSettingsError::operator=(const pzSettingsError& other) = default;

pzSettingsError::~pzSettingsError() = default;

} // namespace Trelvin
