#pragma once

#include "errors/pzErrorOwner.h"
#include "script/pzArgumentText.h"
#include "script/pzScriptText.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class pzAssign;
class pzError;
class pzFontSettings;
class pzFunction;
class pzScriptChecks;
class pzScriptDrawingSpecs;
class pzScriptOutput;
class pzScriptView;
class pzStringOLD;
class pzStyleSettings;
class pzUserSettings;

// Reads one chart script and turns it, call by call, into work for the drawing: finds each
// call's name and arguments, checks the name against the drawing's open/close state and
// the arguments against the function's signature, converts the argument texts into a
// typed argument list and hands the call to the view, the output object or the format
// settings. The first fault stops the reading and stays in the reader's error, with the
// line and a marked excerpt of the script.
//
// Owns its error, its argument list and the 188 function objects; borrows the settings,
// the drawing specifications, the view, the output object and the platform checks, which
// all outlive it.
class pzScript : public pzErrorOwner {
public:
    static constexpr wchar_t kLineSeparator = L'\r';
    static constexpr wchar_t kStringSpecifier = L'"';
    static constexpr wchar_t kSpecialCharSpecifier = L'\\';
    static constexpr wchar_t kElementSeparator = L' ';
    static constexpr wchar_t kCommentSpecifier = L'/';
    static constexpr wchar_t kFunctionOpenChar = L'(';
    static constexpr wchar_t kFunctionCloseChar = L')';
    static constexpr wchar_t kArgumentSeparator = L';';
    static constexpr wchar_t kCombineCharacter = L'+';
    static constexpr std::int32_t kUnknownStringSpecifier = -1;
    // The path separator of file names, and the old separator that scripts may still use.
    static constexpr wchar_t kPathSeparator = L'/';
    static constexpr wchar_t kPathSeparatorMacOS = L':';
    static const std::wstring kClassName;

    pzScript(pzUserSettings* userSettings, pzScriptDrawingSpecs* drawingSpecs, pzScriptView* view,
             pzScriptOutput* output, const pzScriptChecks* checks);
    ~pzScript() override;
    pzScript(const pzScript&) = delete;
    pzScript& operator=(const pzScript&) = delete;

    virtual void setDrawingSpecsRef(pzScriptDrawingSpecs* drawingSpecs) { mDrawingSpecs = drawingSpecs; }
    virtual void setViewRef(pzScriptView* view) { mView = view; }
    virtual void setOutputRef(pzScriptOutput* output) { mOutput = output; }

    virtual std::wstring getText() const { return mText.wide(); }
    virtual void setText(const pzStringOLD* text);
    virtual void setText(const std::wstring& text);
    void setText(std::wstring&& text);
    virtual void setText(const wchar_t* text);
    virtual void setText(std::int32_t count, const unsigned char* bytes);   // ISO 8859-1
    virtual void tokenize();
    virtual void tokenize(const std::wstring& text);
    void tokenize(std::wstring&& text);
    // Reads a host's UTF-16 text where it lies, without a copy; the reader forgets it
    // before it returns.
    void tokenize(std::u16string_view units);

    virtual const pzAssign* getAssign() const { return mAssign.get(); }
    // The parsing forms: a script line, the function as written and an excerpt.
    using pzErrorOwner::setError;
    virtual void setError(std::int16_t code, std::int32_t line, std::wstring scriptPart);
    virtual void setError(std::int16_t code, std::int32_t line, const std::wstring& fnName,
                          std::wstring scriptPart);
    // argIndex counts from 0; the message counts arguments from 1.
    virtual void setError(std::int16_t code, std::int32_t line, const std::wstring& fnName,
                          std::int32_t argIndex, std::wstring scriptPart);
    virtual void dump(std::int16_t option, const std::wstring& path) const;

    // The drawing's state between OpenDrawing and CloseDrawing.
    bool isDrawingOpened() const { return mIsDrawingOpened; }
    bool isDrawingClosed() const { return mIsDrawingClosed; }

    // Character tests of the reader.
    static bool isCommentSpecifier(wchar_t c) { return c == kCommentSpecifier; }
    static bool isWhiteSpaceCharacter(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\v'; }
    static bool isNewLineCharacter(wchar_t c) { return c == kLineSeparator; }
    bool isStringOpenSpecifier(wchar_t c);
    bool isStringCloseSpecifier(wchar_t c) const;
    bool isDoubleStringSpecifier(std::int32_t position) const;

    // Boundaries of argument n of the current call in the script text.
    std::int32_t getCharPositionTo(std::int32_t n, bool inclusive) const;
    std::int32_t getCharPositionFrom(std::int32_t n, bool inclusive) const;

    // Script excerpts for error messages: the line holding the part, the part framed by
    // the error settings' markers.
    std::wstring extractErrScriptPart(std::int32_t from, std::int32_t to) const;
    std::wstring extractErrScriptPart(std::int32_t from, std::int32_t to, std::int32_t element) const;
    std::wstring extractErrScriptPart(const std::wstring& text, std::int32_t element) const;

    // Forwarding queries of the function table; the id must lie in 0 to 187.
    const pzFunction* getFunction(std::int32_t id) const;
    std::int32_t getNumOfArguments(std::int32_t id) const;
    std::int16_t getArgType(std::int32_t id, std::int32_t n) const;
    double getArgMinValue(std::int32_t id, std::int32_t n) const;
    double getArgMaxValue(std::int32_t id, std::int32_t n) const;
    std::int32_t getArgMaxRepeat(std::int32_t id, std::int32_t n) const;
    bool getArgIsRequired(std::int32_t id, std::int32_t n) const;
    std::int16_t getArgConstantType(std::int32_t id, std::int32_t n) const;

    // The end-of-day test of data items: "24:0" followed by zeros, colons and one point.
    bool is24HourDataItem(const std::wstring& text) const;

private:
    enum class NumberKind { kShort, kLong, kFloat, kDouble, kAngle };

    void init();
    template <class Fill>
    void assignText(Fill fill, const wchar_t* site);
    void createAssign(const pzUserSettings* userSettings);
    void createFunctions();
    bool isAssignError();

    // Reading (the lexer).
    bool skipComment();
    bool stepOverBlank(wchar_t c);
    bool isSolidusData() const;
    void extractFunctionName();
    void extractArguments();
    void extractSingleArgument();
    void recycleArguments();
    void releaseLongArguments();
    bool isStringArgument() const;
    void extractString(bool capped);
    void reserveArgument(std::size_t coming);
    void extractSpecialCharacter();
    void setSyntaxError(std::int16_t code, std::int32_t from, std::int32_t to);

    // Checks and hand-over.
    void verifyFunctionIndex(std::int32_t from, std::int32_t to);
    void verifyNumOfArguments();
    void verifyRequiredPlaces(std::int32_t count);
    void evaluateArguments();
    void evaluateArgument(std::int16_t type);
    void assignFunction();
    void assignFormatSettings();
    void assignView();
    void assignDrawingSpecs();

    // The common frame of the evaluators.
    const pzArgumentText& currentArgument() const;
    // The current argument as wide characters; for the arguments that are short or must
    // be read character by character.
    const std::wstring& currentText() const;
    // Calls read with the current argument's characters as a narrow or a wide view.
    template <class Read>
    decltype(auto) readCurrent(Read read) const {
        const pzArgumentText& text = currentArgument();
        return text.isWide() ? read(text.wide()) : read(text.narrow());
    }
    const pzFunction& currentFunction() const;
    std::wstring argumentExcerpt() const;
    std::wstring elementExcerpt(std::int32_t element) const;
    void setArgumentError(std::int16_t code);
    void setElementError(std::int16_t code, std::int32_t element);
    bool handleEmptyArgument();
    bool isConstantText(const std::wstring& text) const;
    bool isConstantArgument() const;
    std::wstring evaluateConstant(std::int16_t classID, const std::wstring& name);
    std::int32_t evaluateCombinedConstants(std::int16_t classID, const std::wstring& text);
    bool readConstantValue(std::wstring& value);
    // For an argument that names a constant: reads the constant's value text and lets
    // `append` add it. True when the argument was a name, whether or not it was known.
    template <class Append>
    bool evaluateNamed(Append append) {
        if (!isConstantArgument())
            return false;
        std::wstring value;
        if (readConstantValue(value)) {
            append(value);
            isAssignError();
        }
        return true;
    }

    // Numbers, constants and angles.
    void evaluateShort();
    void evaluatePattern();
    void evaluateLong();
    void evaluateFloat();
    void evaluateDouble();
    void evaluateAngle();
    void evaluateShortArray();
    void evaluateLongArray();
    void evaluateFloatArray();
    void evaluateDoubleArray();
    void evaluateAngleArray();
    void evaluateScalar(NumberKind kind);
    void evaluateList(NumberKind kind);
    void appendConstantScalar(NumberKind kind, const std::wstring& value);
    // Reads the elements of a list (separated by runs of spaces) in one scan of the text;
    // T is double, or float for the float and angle kinds, whose values floats hold exactly.
    template <class T, class Char>
    bool readNumberList(NumberKind kind, std::basic_string_view<Char> text, std::vector<T>& values);
    template <class T>
    bool readCurrentNumberList(NumberKind kind, std::vector<T>& values);
    static std::vector<std::wstring> splitElements(const std::wstring& text);
    template <class Char>
    std::int16_t readNumber(NumberKind kind, std::basic_string_view<Char> text, double& value);
    void currentBounds(NumberKind kind, double& low, double& high) const;
    void appendNumber(NumberKind kind, double value);
    template <class T>
    void evaluateListOf(NumberKind kind);
    void appendNumberList(NumberKind kind, const std::vector<double>& values);
    void appendNumberList(NumberKind kind, std::vector<float>& values);

    // Strings, names, data items and date-times.
    void evaluateString();
    void evaluateStringArray();
    void evaluateFontName();
    void evaluateSourceName();
    void evaluateTargetName();
    void evaluateDataItem();
    void evaluateDataArray();
    template <class String>
    bool readPlainDataList(String& text);
    template <class Char>
    bool isNumberElement(std::basic_string_view<Char> token);
    void addDataText(std::string&& text);
    bool resolvePathName(std::wstring& name);
    template <class IsUsable>
    std::wstring placeInFolder(const std::wstring& name, IsUsable isUsable) const;
    void evaluatePictureFile(std::wstring name);
    void evaluatePictureResource(const std::wstring& name);
    bool readDateTime(std::wstring& text, std::wstring& order, double& value) const;

    // Colours, strokes, shadows, line shapes, polygons and index lists.
    void evaluateColor();
    void evaluateStroke();
    void evaluateShadow();
    void evaluateLineShape();
    void evaluatePolygon();
    void evaluateIndexArray();
    void evaluateBoundedList(std::int32_t maxCount);
    bool verifyPaletteIndex(const std::vector<double>& values);
    bool verifyComponents(const std::vector<double>& values);
    bool verifyGradient(const std::vector<double>& values);
    bool verifyLineShape(const std::vector<double>& values);
    void appendFloatList(const std::vector<double>& values);
    void appendFloatList(std::vector<float> values);

    std::wstring mClassName;
    pzUserSettings* mUserSettings;              // not owned
    pzStyleSettings* mStyleSettings;            // not owned: part of the user settings
    pzFontSettings* mFontSettings;              // not owned: part of the user settings
    pzScriptDrawingSpecs* mDrawingSpecs;        // not owned
    pzScriptView* mView;                        // not owned: the view that takes the next call
    pzScriptOutput* mOutput;                    // not owned
    const pzScriptChecks* mChecks;              // not owned
    std::unique_ptr<pzAssign> mAssign;          // owned: the current call's arguments
    std::vector<std::unique_ptr<pzFunction>> mFunctions;   // owned; position = function id

    pzScriptText mText;                         // the script, read as ending in kLineSeparator
    std::wstring mFnName;
    pzArgumentText mArgument;
    std::vector<pzArgumentText> mArguments;
    std::vector<pzArgumentText> mSpareTexts;    // emptied argument buffers, kept for reuse
    mutable std::wstring mWidened;              // the argument mWidenedIndex as wide characters
    mutable std::int32_t mWidenedIndex = -1;
    std::vector<std::int32_t> mCharPositions;
    std::string mNumberText;                    // the number being read, narrowed to ASCII
    bool mIsDrawingOpened = false;
    bool mIsDrawingClosed = false;
    std::int32_t mMaxCharIndex = 0;
    std::int32_t mCharIndex = 0;
    std::int32_t mFnIndex = -1;
    std::int32_t mArgIndex = 0;
    std::int32_t mLineNumber = 1;
    std::int32_t mStringSpecifierType = kUnknownStringSpecifier;
};
