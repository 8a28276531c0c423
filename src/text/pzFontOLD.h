#pragma once

#include "errors/pzErrorOwner.h"

#include <cstdint>
#include <string>

class pzAssign;
class pzFontSettings;
struct ATSURGBAlphaColor;
struct OpaqueATSUStyle;

// The font of the retained model: a name, a size in points and a style, with a fallback
// name, size and style, a policy for names that are not installed and the PDF embedding
// policy. It resolves the name to a platform font, keeps the font's vertical metrics and
// measures text: one line, or several lines separated by U+000D.
//
// The platform work (availability, metrics, the width of one line) sits behind two
// protected virtual steps so that layout can be measured with fonts of fixed metrics.
class pzFontOLD : public pzErrorOwner {
public:
    static constexpr const wchar_t* kClassName = L"pzFontOLD";
    static constexpr const wchar_t* kSystemFontName = L"systemfont";
    static constexpr const wchar_t* kApplicationFontName = L"applfont";
    static constexpr const wchar_t* kDefaultFontName = L"applfont";
    static constexpr float kDefaultSize = 10.0f;
    static constexpr std::int16_t kDefaultStyle = 0;

    static constexpr std::int16_t kPlain = 0;
    static constexpr std::int16_t kBold = 1;
    static constexpr std::int16_t kItalic = 2;
    static constexpr std::int16_t kUnderline = 4;
    static constexpr std::int16_t kCondensed = 32;
    static constexpr std::int16_t kExtended = 64;

    static constexpr std::int16_t kUseDefaults = 0;   // a missing name falls back to the default
    static constexpr std::int16_t kThrowError = 1;    // a missing name is an error

    // Each constructor throws when the font ends in error.
    pzFontOLD(const std::wstring& name, float size, std::int16_t style);
    explicit pzFontOLD(const pzFontSettings* settings);
    explicit pzFontOLD(pzAssign* call);
    explicit pzFontOLD(const pzFontOLD* other);
    ~pzFontOLD() override;
    pzFontOLD(const pzFontOLD&) = delete;             // copies go through set()
    pzFontOLD& operator=(const pzFontOLD&) = delete;

    virtual bool isSystemFont() const { return mName == kSystemFontName; }
    virtual bool isApplicationFont() const { return mName == kApplicationFontName; }
    virtual bool isPlain() const { return mStyle == 0; }
    virtual bool isBold() const { return mStyle % 2 > 0; }
    virtual bool isItalic() const { return mStyle % 4 > 1; }
    virtual bool isUnderline() const { return mStyle % 8 > 3; }

    virtual std::wstring getDefaultName() const { return mDefaultName; }
    virtual float getDefaultSize() const { return mDefaultSize; }
    virtual std::int16_t getDefaultStyle() const { return mDefaultStyle; }
    virtual std::wstring getName() const { return mName; }
    virtual float getSize() const { return mSize; }
    virtual std::int16_t getStyle() const { return mStyle; }
    virtual std::int16_t getMissingFontFlag() const { return mMissingFontFlag; }

    // Vertical metrics in points at the font's size, measured once and kept.
    virtual float getAscent();
    virtual float getDescent();                    // positive
    virtual float getLeading();                    // the gap between lines
    virtual float getStringHeight();               // ascent + descent
    virtual float getLineHeight();                 // string height + leading

    // Width of one line in whole points; 0 for an empty text; -1 with an error when the
    // font cannot measure.
    virtual float getWidth(wchar_t c);
    virtual float getWidth(const std::wstring& text);
    // Height of a text whose n line breaks make n + 1 lines.
    virtual float getHeight(const std::wstring& text);
    // Splits at U+000D: the number of lines; size = widest line, lines x string height +
    // (lines - 1) x leading.
    virtual std::int32_t getDimension(const std::wstring& text, float* size);

    virtual void setDefaults();
    virtual void set(const pzFontOLD* other);      // null: defaults
    virtual void set(const std::wstring& name);
    virtual void set(const std::wstring& name, float size);
    virtual void set(const std::wstring& name, float size, std::int16_t style);
    // Reads name, size and style at the call's argument offset; the offset stays.
    virtual void assign(pzAssign* call);

    virtual void setDefaultName(const std::wstring& name);
    virtual void setDefaultSize(float size);
    virtual void setDefaultStyle(std::int16_t style);
    virtual void setName(const std::wstring& name);
    virtual void setSize(float size);              // 0 or less: the default size
    virtual void setStyle(std::int16_t style);
    virtual void setMissingFontFlag(std::int16_t flag);

    virtual void dump(std::int16_t indent, const std::wstring& title) const;

    std::int16_t getEmbedPDFFontFlag() const { return mEmbedPDFFontFlag; }
    void setEmbedPDFFontFlag(std::int16_t flag) { mEmbedPDFFontFlag = flag; }
    std::wstring getFontFamily() const;            // the name in lower case

    // Trimmed, inner blanks single, lower case: the form every name is kept in.
    static std::wstring normalizeName(const std::wstring& name);
    // Whether a script's font name is installed; empty, "systemfont" and "applfont" are.
    static bool isAvailable(const std::wstring& name);

    // The platform font id, resolved from the name on first use; 0 when none is found.
    std::uint32_t getATSUFontID();
    // A platform text style of the font (font, size, horizontal, colour or opaque black,
    // the five faces); 0 with the style stored in *style, which the caller disposes, or
    // the platform status with *style untouched.
    std::int32_t setUpATSUStyle(const ATSURGBAlphaColor* colour, OpaqueATSUStyle** style);

protected:
    // Platform steps. setUpMetrics stores the metrics through storeMetrics or records an
    // error; measureWidth measures one non-empty line (whole points) or records an error
    // and answers -1.
    virtual void setUpMetrics();
    virtual float measureWidth(const std::wstring& text);
    void storeMetrics(float ascent, float descent, float leading);
    void refreshMetrics() { if (!mHasMetrics) setUpMetrics(); }
    std::wstring location(const wchar_t* site) const { return mClassName + site; }

private:
    void resetFields();
    void takeSettings(const pzFontSettings* settings);
    void setUpATSUFontIDFromMacFontName();
    static bool isInstalledFamily(const std::wstring& normalized);

    std::wstring mClassName;
    std::wstring mDefaultName;
    float mDefaultSize = kDefaultSize;
    std::int16_t mDefaultStyle = kDefaultStyle;
    std::wstring mName;
    float mSize = kDefaultSize;
    std::int16_t mStyle = kDefaultStyle;
    std::int16_t mMissingFontFlag = kUseDefaults;
    std::int16_t mEmbedPDFFontFlag = 0;
    float mAscent = 0.0f;
    float mDescent = 0.0f;
    float mLeading = 0.0f;
    float mStringHeight = 0.0f;
    float mLineHeight = 0.0f;
    bool mHasMetrics = false;
    std::uint32_t mFontID = 0;
};
