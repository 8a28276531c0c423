#pragma once

#include "errors/pzErrorOwner.h"

#include <cstdint>
#include <memory>
#include <string>

class pzErrorSettings;
class pzFontSettings;
class pzFormatSettings;
class pzRenderingSettings;
class pzSavedFiles;   // only its address is held here: it lives with the file sinks, above the settings
class pzStyleSettings;

// The settings of one request: it owns the rendering, format, font, style and error
// settings, each created with its defaults, and holds the picture's file name, the
// folder of the calling database, the host's system language and the language id.
// Everything else borrows it; the getters hand out the owned settings so that the
// request driver and the script reader change them in place. A settings object whose
// creation failed is missing, with kOutOfMemory recorded in the aggregate's error. It also
// tells every part of the request, the charts' data files as the output's devices, where the
// request keeps the files it saves until they take their names together.
class pzUserSettings : public pzErrorOwner {
public:
    pzUserSettings();
    ~pzUserSettings() override;
    pzUserSettings(const pzUserSettings&) = delete;              // copies go through set()
    pzUserSettings& operator=(const pzUserSettings&) = delete;

    // The five settings to their defaults; texts, language id and error stay.
    virtual void setDefaults();
    // Copies the five settings of the other; texts, language id and error stay.
    virtual void set(const pzUserSettings* other);

    virtual std::wstring getFileName() const { return mFileName; }
    virtual std::wstring getFilePath() const { return mFilePath; }
    virtual std::wstring getSystemLanguage() const { return mSystemLanguage; }
    virtual std::int16_t getLanguageID() const { return mLanguageID; }
    virtual void setFileName(const std::wstring& name) { mFileName = name; }
    virtual void setFilePath(const std::wstring& path) { mFilePath = path; }
    virtual void setSystemLanguage(const std::wstring& language) { mSystemLanguage = language; }
    virtual void setLanguageID(std::int16_t languageID) { mLanguageID = languageID; }

    // The owned settings objects (or none), changed in place by their users.
    virtual pzRenderingSettings* getRenderingSettings() const { return mRenderingSettings.get(); }
    virtual pzFormatSettings* getFormatSettings() const { return mFormatSettings.get(); }
    virtual pzFontSettings* getFontSettings() const { return mFontSettings.get(); }
    virtual pzStyleSettings* getStyleSettings() const { return mStyleSettings.get(); }
    virtual pzErrorSettings* getErrorSettings() const { return mErrorSettings.get(); }
    // Copy the source into the owned object (none: its defaults); the object is never replaced.
    virtual void setRenderingSettings(const pzRenderingSettings* source);
    virtual void setFormatSettings(const pzFormatSettings* source);
    virtual void setFontSettings(const pzFontSettings* source);
    virtual void setStyleSettings(const pzStyleSettings* source);
    virtual void setErrorSettings(const pzErrorSettings* source);
    // The saved files of the request's drawing (not owned: the drawing's), in which a file sink
    // keeps its complete file until the drawing gives the request's files their names; none
    // outside a drawing, where a file takes its name as soon as it is complete. set() leaves it.
    pzSavedFiles* getSavedFiles() const { return mSavedFiles; }
    void setSavedFiles(pzSavedFiles* saves) { mSavedFiles = saves; }

    virtual void dump(std::int16_t level, const std::wstring& path) const;

    void createRenderingSettings();
    void createFormatSettings();
    void createFontSettings();
    void createStyleSettings();
    void createErrorSettings();
    void deleteRenderingSettings();
    void deleteFormatSettings();
    void deleteFontSettings();
    void deleteStyleSettings();
    void deleteErrorSettings();

private:
    template <typename Settings>
    void createSettings(std::unique_ptr<Settings>& field, const wchar_t* operation);

    std::wstring mClassName;
    std::wstring mFileName;
    std::wstring mFilePath;
    std::wstring mSystemLanguage;
    std::int16_t mLanguageID;
    std::unique_ptr<pzRenderingSettings> mRenderingSettings;
    std::unique_ptr<pzFormatSettings> mFormatSettings;
    std::unique_ptr<pzFontSettings> mFontSettings;
    std::unique_ptr<pzStyleSettings> mStyleSettings;
    std::unique_ptr<pzErrorSettings> mErrorSettings;
    pzSavedFiles* mSavedFiles = nullptr;   // not owned: the drawing's
};

// The language of an application. Nothing of the request creates one.
class pzApplicationSettings {
public:
    explicit pzApplicationSettings(std::int16_t languageID);
    pzApplicationSettings(const pzApplicationSettings& other);
    pzApplicationSettings& operator=(const pzApplicationSettings&) = delete;
    virtual ~pzApplicationSettings();

    std::int16_t getLanguageID() const { return mLanguageID; }
    virtual void dump(std::int16_t level, const std::wstring& path) const;

private:
    std::wstring mClassName;
    std::int16_t mLanguageID;
};
