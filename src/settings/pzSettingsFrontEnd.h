#pragma once

#include "base/pzString.h"

#include <cstdint>

namespace Trelvin {

// What the element model knows of its front end: the folder of the host document and
// the language of user-visible texts (German for 2, English for every other value).
class pzSettingsFrontEnd {
public:
    static constexpr std::int32_t kLanguageIDEnglish = 1;
    static constexpr std::int32_t kLanguageIDGerman = 2;
    static constexpr std::int32_t kLanguageIDJapanese = 3;
    static constexpr std::int32_t kLanguageIDSpanish = 4;
    static constexpr std::int32_t kLanguageIDFrench = 5;
    static constexpr std::int32_t kLanguageIDChinese = 6;

    pzSettingsFrontEnd();
    pzSettingsFrontEnd(const pzSettingsFrontEnd& other);
    pzSettingsFrontEnd& operator=(const pzSettingsFrontEnd& other);
    ~pzSettingsFrontEnd();

    pzString getParentDirectory() const { return mParentDirectory; }
    void setParentDirectory(const pzString& directory) { mParentDirectory = directory; }
    std::int32_t getLanguageID() const { return mLanguageID; }
    void setLanguageID(std::int32_t languageID) { mLanguageID = languageID; }

    pzString serialize(std::int32_t target, std::int32_t what, std::int32_t depth, std::int32_t level,
                       const pzString& path) const;

private:
    pzString mParentDirectory;
    std::int32_t mLanguageID;
};

} // namespace Trelvin
