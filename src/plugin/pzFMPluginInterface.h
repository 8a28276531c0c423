#pragma once

#include <cstdint>
#include <string>

namespace Trelvin {

// What the plug-in knows about its host between calls: the application type and version
// text the host gave on init, the language of the messages, and the database folder of
// the most recent draw request. The plug-in keeps exactly one.
class pzFMPluginInterface {
public:
    static constexpr std::int32_t kEnglish = 1;
    static constexpr std::int32_t kGerman = 2;

    std::int32_t getID() const { return mID; }
    void setID(std::int32_t id) { mID = id; }
    std::int32_t getLanguageID() const { return mLanguageID; }
    void setLanguageID(std::int32_t id) { mLanguageID = id; }
    std::wstring getFMV() const { return mFMV; }
    void setFMV(const std::wstring& version) { mFMV = version; }
    std::wstring getFilePath() const { return mFilePath; }
    void setFilePath(const std::wstring& path) { mFilePath = path; }

private:
    std::int32_t mID = -1;
    std::int32_t mLanguageID = kEnglish;
    std::wstring mFMV;
    std::wstring mFilePath;
};

} // namespace Trelvin
