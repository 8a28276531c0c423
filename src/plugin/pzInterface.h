#pragma once

#include "errors/pzErrorOwner.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class pzDrawingRun;
class pzFittingResults;
class pzUserSettings;
struct pzPictureStreamData;

// The driver of one draw request: owns the request's user settings (set up as the host
// glue wants them), the drawing that runs the script, and a copy of the drawing's
// curve-fitting results. The draw function builds one per request, runs the script,
// reads the error, the streams and the results, and deletes it.
class pzInterface : public pzErrorOwner {
public:
    static const std::wstring kClassName;         // "pzInterface"
    static const std::wstring kScriptSeparator;   // "@@": separates scripts in one text

    // (database folder, host system language, language id, M value)
    pzInterface(const std::wstring& filePath, const std::wstring& systemLanguage, std::int16_t languageID,
                std::int16_t m);
    ~pzInterface() override;
    pzInterface(const pzInterface&) = delete;
    pzInterface& operator=(const pzInterface&) = delete;

    // The script is handed on to the reader, not copied: it may be megabytes.
    virtual void runScript(std::wstring script);
    // The host's UTF-16 text, read where it lies: the reader makes no copy of it.
    void runScript(std::u16string_view script);
    virtual void runFile(const std::wstring& fileName);
    virtual void runConsole(const std::wstring& fileName, bool doWait, std::int32_t count);

    // 0 without a drawing.
    virtual std::int32_t getNumOfStreams() const;
    // The drawing's stream n; false when there is none.
    virtual bool getNthStream(std::int32_t n, pzPictureStreamData& stream) const;
    pzUserSettings* getUserSettings() const { return mUserSettings.get(); }
    std::int16_t getM() const { return mM; }

    virtual bool hasCurveFittings() const { return mCurveFittingData != nullptr; }
    // Clears the target, then copies the stored results into it.
    virtual void getCurveFittingData(pzFittingResults* target) const;
    // The files the drawing saved take their names, all or none; false (the driver's error
    // set) where one could not. A driver deleted without it changes no file.
    bool saveFiles();

    using pzErrorOwner::getError;
    // Resets the target, then copies the driver's error into it.
    virtual void getError(pzError* target) const;
    using pzErrorOwner::getErrorMessage;
    // For the user settings' language id.
    virtual std::wstring getErrorMessage(const std::wstring& flags) const;

    virtual void dump(std::int16_t indent, const std::wstring& path) const;

    void createUserSettings(const std::wstring& filePath, const std::wstring& systemLanguage,
                            std::int16_t languageID, std::int16_t m);
    void init();
    void setUpRenderingSettings();
    void setUpFontSettings();
    void setUpFormatSettings();
    void setUpStyleSettings();
    void setUpErrorSettings();
    void createDrawing();
    void createCurveFittingData();
    void storeError();
    void storeCurveFittingData();
    void readScripts(const std::wstring& fileName);
    void displayScripts() {}
    void deleteDrawing();
    void deleteUserSettings();
    void deleteCurveFittingData();

private:
    // Runs the created drawing on the script and keeps what it left.
    void runDrawing(std::wstring script);
    void runDrawing(std::u16string_view script);
    void finishRun();

    std::wstring mClassName = kClassName;
    std::unique_ptr<pzDrawingRun> mDrawing;
    std::unique_ptr<pzUserSettings> mUserSettings;   // lent to the drawing
    std::unique_ptr<pzFittingResults> mCurveFittingData;
    std::wstring mScripts;
    std::int16_t mM = 0;   // kept for the drawing's settings; read by nothing yet
};
