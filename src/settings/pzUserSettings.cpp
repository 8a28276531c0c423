/*
 * Owns five settings parts through unique pointers and applies creation, defaults, copying and
 * dumping to each of them. The constructor creates the parts in a fixed order and stops at the
 * first error, so later parts may be null; this is why the other methods test a part before they
 * use it. Running out of memory is recorded through setError instead of being thrown on. The small
 * application settings class at the end carries a language id and logs it.
 */
#include "settings/pzUserSettings.h"

#include "base/pzLogFile.h"
#include "errors/pzError.h"
#include "settings/pzErrorSettings.h"
#include "settings/pzFontSettings.h"
#include "settings/pzFormatSettings.h"
#include "settings/pzRenderingSettings.h"
#include "settings/pzStyleSettings.h"

#include <new>

namespace {

// set() on the owned object when there is one.
template <typename Settings>
void copyInto(const std::unique_ptr<Settings>& owned, const Settings* source) {
    // A missing owned part is skipped, not created. A null source is still passed on, and the
    // part's own set decides what it means; pzStyleSettings, for one, goes back to its defaults.
    if (owned) {
        owned->set(source);
    }
}

template <typename Settings>
void dumpPart(const std::unique_ptr<Settings>& part, std::int16_t level, const std::wstring& path) {
    if (part) {
        part->dump(level, path);
    }
}

} // namespace

pzUserSettings::pzUserSettings()
    : mClassName(L"pzUserSettings"), mSystemLanguage(L"English"), mLanguageID(0) {
    // The error object comes from the owner family; each step runs only while the one
    // before it left the aggregate without error.
    const auto step = [this](void (pzUserSettings::*create)()) {
        // If creating the font settings sets an error, the style and error settings are not
        // created and stay null.
        if (!isError()) {
            (this->*create)();
        }
    };
    step(&pzUserSettings::createRenderingSettings);
    step(&pzUserSettings::createFormatSettings);
    step(&pzUserSettings::createFontSettings);
    step(&pzUserSettings::createStyleSettings);
    step(&pzUserSettings::createErrorSettings);
}

// Frees the parts in the order of their creation, where implicit destruction would follow the
// reverse order of declaration.
pzUserSettings::~pzUserSettings() {
    deleteRenderingSettings();
    deleteFormatSettings();
    deleteFontSettings();
    deleteStyleSettings();
    deleteErrorSettings();
}

template <typename Settings>
void pzUserSettings::createSettings(std::unique_ptr<Settings>& field, const wchar_t* operation) {
    // The old object goes first, so a failed allocation leaves the field null and not holding a
    // stale part.
    field.reset();
    try {
        field = std::make_unique<Settings>();
    } catch (const std::bad_alloc&) {
        // For the font settings the text reads pzUserSettings/createFontSettings/1. Exceptions
        // other than bad_alloc pass through to the caller.
        setError(pzError::kOutOfMemory, mClassName + L"/" + operation + L"/1");
    }
}

void pzUserSettings::createRenderingSettings() { createSettings(mRenderingSettings, L"createRenderingSettings"); }
void pzUserSettings::createFormatSettings() { createSettings(mFormatSettings, L"createFormatSettings"); }
void pzUserSettings::createFontSettings() { createSettings(mFontSettings, L"createFontSettings"); }
void pzUserSettings::createStyleSettings() { createSettings(mStyleSettings, L"createStyleSettings"); }
void pzUserSettings::createErrorSettings() { createSettings(mErrorSettings, L"createErrorSettings"); }

void pzUserSettings::deleteRenderingSettings() { mRenderingSettings.reset(); }
void pzUserSettings::deleteFormatSettings() { mFormatSettings.reset(); }
void pzUserSettings::deleteFontSettings() { mFontSettings.reset(); }
void pzUserSettings::deleteStyleSettings() { mStyleSettings.reset(); }
void pzUserSettings::deleteErrorSettings() { mErrorSettings.reset(); }

// Resets the parts that exist; mLanguageID and mSystemLanguage keep their values.
void pzUserSettings::setDefaults() {
    if (mRenderingSettings) {
        mRenderingSettings->setDefaults();
    }
    if (mFormatSettings) {
        mFormatSettings->setDefaults();
    }
    if (mFontSettings) {
        mFontSettings->setDefaults();
    }
    if (mStyleSettings) {
        mStyleSettings->setDefaults();
    }
    if (mErrorSettings) {
        mErrorSettings->setDefaults();
    }
}

void pzUserSettings::set(const pzUserSettings* other) {
    if (other == nullptr) {
        setDefaults();
        return;
    }
    // Otherwise each part would be handed itself as its source.
    if (other == this) {
        return;
    }
    // A part missing here stays missing, and one missing in the other arrives as a null source.
    // The language members and the error state are not copied.
    copyInto(mRenderingSettings, other->mRenderingSettings.get());
    copyInto(mFormatSettings, other->mFormatSettings.get());
    copyInto(mFontSettings, other->mFontSettings.get());
    copyInto(mStyleSettings, other->mStyleSettings.get());
    copyInto(mErrorSettings, other->mErrorSettings.get());
}

void pzUserSettings::setRenderingSettings(const pzRenderingSettings* source) { copyInto(mRenderingSettings, source); }
void pzUserSettings::setFormatSettings(const pzFormatSettings* source) { copyInto(mFormatSettings, source); }
void pzUserSettings::setFontSettings(const pzFontSettings* source) { copyInto(mFontSettings, source); }
void pzUserSettings::setStyleSettings(const pzStyleSettings* source) { copyInto(mStyleSettings, source); }
void pzUserSettings::setErrorSettings(const pzErrorSettings* source) { copyInto(mErrorSettings, source); }

void pzUserSettings::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0 || !pzLogFile::mDoDebug) {
        return;
    }
    const pzLogDumpScope scope(path, "pzUserSettings");
    pzLogFile::write("short languageID: ", mLanguageID);
    // Each nesting uses up one level: with level 1 the parts receive 0, at which pzStyleSettings
    // writes nothing, while level 2 lets it write its own lines.
    const auto childLevel = static_cast<std::int16_t>(level - 1);
    dumpPart(mRenderingSettings, childLevel, path);
    dumpPart(mFormatSettings, childLevel, path);
    dumpPart(mFontSettings, childLevel, path);
    dumpPart(mStyleSettings, childLevel, path);
    dumpPart(mErrorSettings, childLevel, path);
    if (const pzError* error = getError()) {
        error->dump(childLevel, path);
    }
}

pzApplicationSettings::pzApplicationSettings(std::int16_t languageID)
    : mClassName(L"pzApplicationSettings"), mLanguageID(languageID) {}

// Takes over the language id; the class name is set afresh.
pzApplicationSettings::pzApplicationSettings(const pzApplicationSettings& other)
    : mClassName(L"pzApplicationSettings"), mLanguageID(other.mLanguageID) {}

pzApplicationSettings::~pzApplicationSettings() = default;

void pzApplicationSettings::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0 || !pzLogFile::mDoDebug) {
        return;
    }
    const pzLogDumpScope scope(path, "pzApplicationSettings");
    pzLogFile::write("short languageID: ", mLanguageID);
}
