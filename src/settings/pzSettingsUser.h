#pragma once

#include "base/pzString.h"

#include "settings/pzSettingsError.h"
#include "settings/pzSettingsFont.h"
#include "settings/pzSettingsFormatDateTime.h"
#include "settings/pzSettingsFormatNumber.h"
#include "settings/pzSettingsFrontEnd.h"
#include "settings/pzSettingsObject.h"
#include "settings/pzSettingsRendering.h"
#include "settings/pzSettingsStyle.h"

namespace Trelvin {

// The settings of the element model, held by value and handed out read-only: front end,
// object ids, number and date-time formats, rendering, fonts, styles and error messages.
// The drawing root and its objects hold it by reference without owning it.
class pzSettingsUser {
public:
    pzSettingsUser();
    pzSettingsUser(const pzSettingsUser& other);
    pzSettingsUser& operator=(const pzSettingsUser& other);
    ~pzSettingsUser();

    const pzSettingsFrontEnd& getFrontEndSettings() const { return mFrontEndSettings; }
    const pzSettingsObject& getObjectSettings() const { return mObjectSettings; }
    const pzSettingsFormatNumber& getNumberFormatSettings() const { return mNumberFormatSettings; }
    const pzSettingsFormatDateTime& getDateTimeFormatSettings() const { return mDateTimeFormatSettings; }
    const pzSettingsRendering& getRenderingSettings() const { return mRenderingSettings; }
    const pzSettingsFont& getFontSettings() const { return mFontSettings; }
    const pzSettingsStyle& getStyleSettings() const { return mStyleSettings; }
    const pzSettingsError& getErrorSettings() const { return mErrorSettings; }

    pzString serialize(std::int32_t target, std::int32_t what, std::int32_t depth, std::int32_t level,
                       const pzString& path) const;

private:
    pzSettingsFrontEnd mFrontEndSettings;
    pzSettingsObject mObjectSettings;
    pzSettingsFormatNumber mNumberFormatSettings;
    pzSettingsFormatDateTime mDateTimeFormatSettings;
    pzSettingsRendering mRenderingSettings;
    pzSettingsFont mFontSettings;
    pzSettingsStyle mStyleSettings;
    pzSettingsError mErrorSettings;
};

} // namespace Trelvin
