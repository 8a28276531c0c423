#pragma once

#include <cstdint>
#include <string>
#include <vector>

class pzAssign;
class pzError;

// The narrow interfaces through which the script reader hands over its calls and asks the
// platform about names. The drawing, its view, its output object and its drawing
// specifications implement them; the reader holds them without owning them.

// Takes every call but output and misc calls: layout, drawn shapes, backgrounds and all
// chart calls. Answers the view that is to receive the next call (itself, a new sub-view
// after OpenView, its parent after CloseView); a failure is reported by that view.
class pzScriptView {
public:
    virtual ~pzScriptView() = default;
    virtual pzScriptView* assign(pzAssign* call) = 0;
    virtual bool isError() const = 0;
    virtual const pzError* getError() const = 0;
};

// Takes the output calls: the save-as functions and SendToClipboard.
class pzScriptOutput {
public:
    virtual ~pzScriptOutput() = default;
    virtual void assign(pzAssign* call) = 0;
    virtual bool isError() const = 0;
    virtual const pzError* getError() const = 0;
};

// Size and kind of the drawing, set from OpenDrawing.
class pzScriptDrawingSpecs {
public:
    static constexpr std::int16_t kVector = 0;
    static constexpr std::int16_t kBitmap = 1;

    virtual ~pzScriptDrawingSpecs() = default;
    virtual void setDimension(float width, float height) = 0;
    virtual void setRenderingInfo(std::int16_t kind) = 0;
};

// What the argument readers ask of fonts, files, the clipboard, built-in pictures and
// gradients. Each answer belongs to the part of the system that owns the resource.
class pzScriptChecks {
public:
    // verifyFileName answers these two for a usable output path.
    static constexpr std::int32_t kFileExists = 0;
    static constexpr std::int32_t kFileNotFoundInFolder = -43;

    virtual ~pzScriptChecks() = default;
    // The separator a script may write in place of "/" between folders: the old Mac ":"
    // here; Windows names keep the ":" of their drive and write "\" instead.
    virtual wchar_t getPathSeparatorReplaced() const { return L':'; }
    // Empty names, the system and application font names and installed fonts.
    virtual bool isFontAvailable(const std::wstring& name) const = 0;
    // An existing file that is not a folder.
    virtual bool doesFileExist(const std::wstring& path) const = 0;
    // kFileExists, kFileNotFoundInFolder, or another code when the folder is missing.
    virtual std::int32_t verifyFileName(const std::wstring& path) const = 0;
    // The clipboard holds a picture in a form the system reads.
    virtual bool hasClipboardPicture() const = 0;
    // A number of a built-in picture.
    virtual bool verifyPictureIndex(std::int16_t index) const = 0;
    // The list is a gradient; else info[0] holds the code and info[1] the failing index
    // (-1 when the count is wrong).
    virtual bool verifyGradient(const std::vector<float>& values, std::int32_t* info) const = 0;
};
