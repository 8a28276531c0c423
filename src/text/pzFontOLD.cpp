/*
 * Keeps a font's name, size and style together with their fallbacks, and works out text widths and
 * heights from metrics that are fetched late and cached. Names pass through normalizeName and
 * isAvailable before they are stored; a rejected one becomes a fallback or records an error, as
 * mMissingFontFlag says. Setters that change what is measured clear mHasMetrics, and the metric
 * getters go through refreshMetrics, which calls the platform step setUpMetrics while that flag is
 * off. The constructors start with resetFields, fill the fields through the setters and end in
 * pzAbandonIfError, where an error recorded on the way surfaces.
 */
#include "text/pzFontOLD.h"

#include "graphics/pzConstruction.h"
#include "base/pzCharUtils.h"
#include "base/pzLogFile.h"
#include "base/pzString.h"
#include "errors/pzError.h"
#include "script/pzAssign.h"
#include "settings/pzFontSettings.h"
#include "values/pzStringOLD.h"

#include <algorithm>

pzFontOLD::pzFontOLD(const std::wstring& name, float size, std::int16_t style) : mClassName(kClassName) {
    resetFields();
    set(name, size, style);
    // Read only after set(), whose setDefaults puts this flag back to 0.
    mEmbedPDFFontFlag = pzFontSettings().getEmbedPDFFontFlag();
    pzAbandonIfError(*this, "pzFontOLD");
}

pzFontOLD::pzFontOLD(const pzFontSettings* settings) : mClassName(kClassName) {
    resetFields();
    // Null settings leave the values of resetFields: "applfont", 10 points, plain.
    if (settings != nullptr) {
        takeSettings(settings);
        // takeSettings has just offered this same name as the default, so if it is not installed
        // and the policy is kUseDefaults, both names end as kDefaultFontName.
        setName(settings->getName());
        setSize(settings->getSize());
        setStyle(settings->getStyle());
    }
    pzAbandonIfError(*this, "pzFontOLD");
}

pzFontOLD::pzFontOLD(pzAssign* call) : mClassName(kClassName) {
    resetFields();
    const pzFontSettings* settings = call != nullptr ? call->getFontSettings() : nullptr;
    // The settings come before assign, which passes the defaults they set along with each argument
    // it reads.
    if (settings != nullptr)
        takeSettings(settings);
    assign(call);
    pzAbandonIfError(*this, "pzFontOLD");
}

pzFontOLD::pzFontOLD(const pzFontOLD* other) : mClassName(kClassName) {
    resetFields();
    set(other);
    pzAbandonIfError(*this, "pzFontOLD");
}

pzFontOLD::~pzFontOLD() = default;

// Leaves a recorded error alone; setDefaults clears that as well. The defaults are set first
// because the current values are copied from them.
void pzFontOLD::resetFields() {
    mDefaultName = kDefaultFontName;
    mDefaultSize = kDefaultSize;
    mDefaultStyle = kDefaultStyle;
    mName = mDefaultName;
    mSize = mDefaultSize;
    mStyle = mDefaultStyle;
    mMissingFontFlag = kUseDefaults;
    mEmbedPDFFontFlag = 0;
    mAscent = mDescent = mLeading = mStringHeight = mLineHeight = 0.0f;
    mHasMetrics = false;
    mFontID = 0;
}

// The policies and fallbacks of the request's font settings.
void pzFontOLD::takeSettings(const pzFontSettings* settings) {
    // The policy must be in place before setDefaultName, which reads it to choose between an error
    // and kDefaultFontName.
    mMissingFontFlag = settings->getMissingFontFlag();
    mEmbedPDFFontFlag = settings->getEmbedPDFFontFlag();
    setDefaultName(settings->getName());
    mDefaultSize = settings->getSize();
    mDefaultStyle = settings->getStyle();
}

std::wstring pzFontOLD::normalizeName(const std::wstring& name) {
    return pzStringOLD::toLowercaseAsCopy(pzStringOLD::dropWhiteSpacesExtraneous(name));
}

bool pzFontOLD::isAvailable(const std::wstring& name) {
    const std::wstring normalized = normalizeName(name);
    // An empty name counts as available here, which is why setName and setDefaultName test for it
    // themselves before they ask.
    if (normalized.empty() || normalized == kSystemFontName || normalized == kApplicationFontName)
        return true;
    return isInstalledFamily(normalized);
}

std::wstring pzFontOLD::getFontFamily() const {
    return pzStringOLD::toLowercaseAsCopy(mName);
}

// ---- metrics and measuring -----------------------------------------------------------

void pzFontOLD::storeMetrics(float ascent, float descent, float leading) {
    mAscent = ascent;
    mDescent = descent;
    mLeading = leading;
    // With ascent 9, descent 3 and leading 1 the string height is 12 and the line height 13.
    mStringHeight = mAscent + mDescent;
    mLineHeight = mStringHeight + mLeading;
    // Goes up last, once all five values are in. When setUpMetrics records an error instead, the
    // flag stays off and the next getter tries again.
    mHasMetrics = true;
}

float pzFontOLD::getAscent() {
    refreshMetrics();
    return mAscent;
}

float pzFontOLD::getDescent() {
    refreshMetrics();
    return mDescent;
}

float pzFontOLD::getLeading() {
    refreshMetrics();
    return mLeading;
}

float pzFontOLD::getStringHeight() {
    refreshMetrics();
    return mStringHeight;
}

float pzFontOLD::getLineHeight() {
    refreshMetrics();
    return mLineHeight;
}

float pzFontOLD::getWidth(wchar_t c) {
    refreshMetrics();
    return getWidth(std::wstring(1, c));
}

float pzFontOLD::getWidth(const std::wstring& text) {
    if (text.empty())
        return 0.0f;
    refreshMetrics();
    return measureWidth(text);
}

float pzFontOLD::getHeight(const std::wstring& text) {
    refreshMetrics();
    // n line breaks make n + 1 lines with n gaps between them.
    const auto breaks = static_cast<float>(std::count(text.begin(), text.end(), Trelvin::pzCharUtils::kLineBreak));
    // Two breaks with a string height of 12 and a leading of 2 give 3 x 12 + 2 x 2 = 40. An empty
    // text still counts as one line here, while getDimension answers 0 for it.
    return (breaks + 1.0f) * mStringHeight + breaks * mLeading;
}

std::int32_t pzFontOLD::getDimension(const std::wstring& text, float* size) {
    if (text.empty()) {
        size[0] = 0.0f;
        size[1] = 0.0f;
        return 0;
    }
    refreshMetrics();
    std::int32_t lines = 0;
    float widest = 0.0f;
    std::size_t lineStart = 0;
    // A break at the end opens one more, empty line: for "ab" and a break, the second turn starts
    // at 3, finds no further break and counts 0 characters, which makes 2 lines. lineStart may
    // equal the text's size, which substr still accepts.
    for (;;) {
        const std::size_t lineEnd = text.find(Trelvin::pzCharUtils::kLineBreak, lineStart);
        const std::size_t count = (lineEnd == std::wstring::npos ? text.size() : lineEnd) - lineStart;
        ++lines;
        // A line that cannot be measured answers -1, which max drops in favour of the width so
        // far; the failure shows only in the recorded error.
        widest = std::max(widest, getWidth(text.substr(lineStart, count)));
        if (lineEnd == std::wstring::npos)
            break;
        lineStart = lineEnd + 1;
    }
    const auto n = static_cast<float>(lines);
    size[0] = widest;
    size[1] = n * getStringHeight() + (n - 1.0f) * getLeading();
    return lines;
}

// ---- setters ------------------------------------------------------------------------

void pzFontOLD::setDefaults() {
    resetError();
    resetFields();
}

void pzFontOLD::set(const pzFontOLD* other) {
    if (other == nullptr) {
        setDefaults();
        return;
    }
    if (other == this)
        return;
    // A source in error hands over its error and nothing else; the fields here keep their former
    // values.
    setError(other->getError());
    if (isError())
        return;
    mDefaultName = other->mDefaultName;
    mDefaultSize = other->mDefaultSize;
    mDefaultStyle = other->mDefaultStyle;
    mName = other->mName;
    mSize = other->mSize;
    mStyle = other->mStyle;
    mMissingFontFlag = other->mMissingFontFlag;
    mEmbedPDFFontFlag = other->mEmbedPDFFontFlag;
    // The cached metrics and the font id belong to the name, size and style just copied, so a
    // measured source spares the copy a new measurement.
    mAscent = other->mAscent;
    mDescent = other->mDescent;
    mLeading = other->mLeading;
    mStringHeight = other->mStringHeight;
    mLineHeight = other->mLineHeight;
    mHasMetrics = other->mHasMetrics;
    mFontID = other->mFontID;
}

void pzFontOLD::set(const std::wstring& name) {
    // This also puts the policy back to kUseDefaults, so a name that is not installed becomes
    // "applfont" here and not an error.
    setDefaults();
    setName(name);
}

void pzFontOLD::set(const std::wstring& name, float size) {
    setDefaults();
    setName(name);
    setSize(size);
}

void pzFontOLD::set(const std::wstring& name, float size, std::int16_t style) {
    setDefaults();
    setName(name);
    setSize(size);
    setStyle(style);
}

void pzFontOLD::assign(pzAssign* call) {
    if (call == nullptr)
        return;
    const std::int32_t offset = call->getArgumentOffset();
    setName(call->getString(offset, mDefaultName));
    // While the font is in error, the size and style arguments are not read and both fields stay
    // as they were.
    if (!isError()) {
        setSize(call->getFloat(offset + 1, mDefaultSize));
        setStyle(call->getShort(offset + 2, mDefaultStyle));
    }
    mHasMetrics = false;
}

void pzFontOLD::setDefaultName(const std::wstring& name) {
    const std::wstring normalized = normalizeName(name);
    if (!normalized.empty() && isAvailable(normalized)) {
        mDefaultName = normalized;
    } else if (mMissingFontFlag == kThrowError) {
        setError(pzError::kInvalidFontName, location(L"/setDefaultName/1"));
        return;
    } else {
        // The fallback is the built-in name, not the default that was set before.
        mDefaultName = kDefaultFontName;
    }
    mHasMetrics = false;
}

void pzFontOLD::setDefaultSize(float size) {
    mDefaultSize = size;
    mHasMetrics = false;
}

void pzFontOLD::setDefaultStyle(std::int16_t style) {
    mDefaultStyle = style;
    mHasMetrics = false;
}

void pzFontOLD::setName(const std::wstring& name) {
    const std::wstring normalized = normalizeName(name);
    if (!normalized.empty() && isAvailable(normalized)) {
        mName = normalized;
    } else if (mMissingFontFlag == kThrowError) {
        setError(pzError::kInvalidFontName, location(L"/setName/1"));
        return;
    } else {
        mName = mDefaultName;
    }
    // The id was resolved from the old name; 0 makes the next user look it up again. Size and
    // style play no part in that lookup, so their setters leave the id alone.
    mFontID = 0;
    mHasMetrics = false;
}

void pzFontOLD::setSize(float size) {
    // The default is taken at the time of the call: with a default of 10, setSize(-3) gives 10,
    // and a later setDefaultSize(12) does not change that.
    mSize = size <= 0.0f ? mDefaultSize : size;
    mHasMetrics = false;
}

void pzFontOLD::setStyle(std::int16_t style) {
    mStyle = style;
    mHasMetrics = false;
}

void pzFontOLD::setMissingFontFlag(std::int16_t flag) {
    // Applies to names set from now on; the names already held are not checked again.
    mMissingFontFlag = flag;
    mHasMetrics = false;
}

std::uint32_t pzFontOLD::getATSUFontID() {
    // 0 means both "not resolved yet" and "not found", so a name without a platform font is looked
    // up again on each call.
    if (mFontID == 0)
        setUpATSUFontIDFromMacFontName();
    return mFontID;
}

void pzFontOLD::dump(std::int16_t indent, const std::wstring& title) const {
    if (indent == 0 || !pzLogFile::mDoDebug)
        return;
    // The fields are written as they stand, without a refresh: the metrics describe the current
    // font only where mHasMetrics is true.
    const pzLogDumpScope scope(title, "pzFontOLD");
    pzLogFile::write("wstring mDefaultName:     ", mDefaultName);
    pzLogFile::write("float   mDefaultSize:     ", mDefaultSize);
    pzLogFile::write("short   mDefaultStyle:    ", mDefaultStyle);
    pzLogFile::write("wstring mName:            ", mName);
    pzLogFile::write("float   mSize:            ", mSize);
    pzLogFile::write("short   mStyle:           ", mStyle);
    pzLogFile::write("short   mMissingFontFlag: ", mMissingFontFlag);
    pzLogFile::write("short   mEmbedPDFFontFlag:", mEmbedPDFFontFlag);
    pzLogFile::write("float   mAscent:          ", mAscent);
    pzLogFile::write("float   mDescent:         ", mDescent);
    pzLogFile::write("float   mLeading:         ", mLeading);
    pzLogFile::write("float   mStringHeight:    ", mStringHeight);
    pzLogFile::write("float   mLineHeight:      ", mLineHeight);
    pzLogFile::write("bool    mHasMetrics:      ", mHasMetrics);
}
