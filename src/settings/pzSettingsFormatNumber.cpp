#include "settings/pzSettingsFormatNumber.h"

namespace Trelvin {

pzSettingsFormatNumber::pzSettingsFormatNumber()
    : mFieldWidth(kDefaultFieldWidth),
      mDefaultNumberFormat(kDefaultNumberFormat),
      mFillCharacter(kDefaultFillCharacter),
      mDecimalPointCharacter(kDefaultDecimalPointCharacter),
      mThousandsSeparator(kDefaultThousandsSeparator),
      mThousandsGrouping(kDefaultThousandsGrouping) {}

pzSettingsFormatNumber::pzSettingsFormatNumber(const pzSettingsFormatNumber& other) = default;

pzSettingsFormatNumber& pzSettingsFormatNumber::operator=(const pzSettingsFormatNumber& other) = default;

pzSettingsFormatNumber::~pzSettingsFormatNumber() = default;

} // namespace Trelvin
