/*
 * Answers questions about the installed fonts from two caches, one from font key to file name and
 * one of family names. Each is filled on the first question that needs it, and both are dropped
 * when followFonts() learns that the fonts have changed.
 */
#include "text/pzFontCollection.h"

#include "base/pzLogFile.h"
#include "base/pzSerialize.h"
#include "base/pzStreamStringOut.h"

#include "linux/FontConfiguration.h"

namespace Trelvin {

pzFontCollection& pzFontCollection::getInstance() {
    // Built once, on first use, and never deleted, so code that runs during the program's exit can
    // still use the reference.
    static pzFontCollection* instance = new pzFontCollection();   // kept for the process's life
    return *instance;
}

// The folder is the same for each known key; the key only decides between the folder and an empty
// string.
pzString pzFontCollection::getFontFilePath(const pzString& key) const {
    return isFontKeyAvailable(key) ? getFontFilePath() : pzString();
}

// Looks in the map as it stands and does not fill or refresh it, so getFontFileNameWithPath()
// checks the key first.
pzString pzFontCollection::getFontFileName(const pzString& key) const {
    const auto found = mFontFileNameMap.find(key);
    return found != mFontFileNameMap.end() ? found->second : pzString();
}

pzString pzFontCollection::getFontFileNameWithPath(const pzString& key) const {
    if (!isFontKeyAvailable(key))
        return pzString();
    // Fonts installed outside the fonts folder are listed by their full path.
    const std::wstring name = getFontFileName(key).getWString();
    if (!name.empty() && name.front() == L'/')
        return pzString(name);
    // Folder and name are joined with nothing between them, so the folder has to end in its own
    // slash.
    return pzString(getFontFilePath(key).getWString() + name);
}

bool pzFontCollection::isFontFamilyAvailable(const pzString& name) const {
    return getFontFamilyNames().count(name) != 0;
}

void pzFontCollection::followFonts() const {
    // Both caches go together because they share one generation; clearing one alone would leave
    // the other out of date unnoticed.
    if (FontNamesMoved(mFontsGeneration)) {
        mFontFileNameMap.clear();
        mFontFamilyNames.clear();
    }
}

const std::set<pzString>& pzFontCollection::getFontFamilyNames() const {
    followFonts();
    // An empty set stands for "not filled yet". The reference returned is to the cache itself,
    // whose contents a later call may clear.
    if (mFontFamilyNames.empty())
        setUpFontFamilyNames();
    return mFontFamilyNames;
}

bool pzFontCollection::isFontKeyAvailable(const pzString& key) const {
    followFonts();
    if (mFontFileNameMap.empty())
        setUpFontFileNameMap();
    return mFontFileNameMap.count(key) != 0;
}

namespace {

bool cutSuffix(pzString& name, const std::wstring& suffix) {
    const std::wstring& text = name.getWString();
    // The length test comes first, since the unsigned subtraction would wrap for a name shorter
    // than the suffix.
    if (text.size() < suffix.size() || text.compare(text.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    name = pzString(text.substr(0, text.size() - suffix.size()));
    return true;
}

} // namespace

// Cuts one suffix at most, and only from the end: "arial bold italic" becomes "arial bold", and
// only then can removeBoldSuffix() leave "arial".
bool pzFontCollection::removeItalicSuffix(pzString& name) {
    return cutSuffix(name, L" oblique") || cutSuffix(name, L" italic");
}

bool pzFontCollection::removeBoldSuffix(pzString& name) { return cutSuffix(name, L" bold"); }

pzString pzFontCollection::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                     std::int32_t indentLevel, const pzString& path) const {
    if (target == 0)
        return pzString();
    return pzSerialize::serializeClass(
        target, flags, depth, indentLevel, path, __FILE__, pzSerialize::writeNothing,
        [this](const pzSerialize& out, pzStreamStringOut& stream) {
            // Lists what the caches hold at this moment without filling them, so before the first
            // font question both lists are empty.
            for (const auto& [key, file] : mFontFileNameMap)
                stream << out.getItemIndent() << "Installed font file: " << key << " -> " << file << L'\n';
            if (!mFontFamilyNames.empty())
                stream << L'\n';
            for (const pzString& name : mFontFamilyNames) {
                stream << out.getItemIndent() << "Installed font family: " << name << L'\n';
                pzLogFile::write(pzString(L"Installed font family: "), name);
            }
        });
}

pzString pzFontConstants::getDefaultName() { return pzString(L"geneva"); }

float pzFontConstants::getDefaultSize() { return 9.0f; }

std::int16_t pzFontConstants::getDefaultStyle() { return 0; }

} // namespace Trelvin
