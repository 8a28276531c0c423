#pragma once

#include "io/pzWriteFile.h"

#include "windows/gdiplus/GdiPlusTypes.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace Trelvin {
class pzStreamString;
}
class IStream;
class ReplacingFile;
struct GdiMetaFile;
struct RECTL;

// The file sink of the Windows branch: it makes the final name under the file flag
// (numbering "name-1.ext", "name-2.ext" ... beside an existing file), opens the file on the
// first write and writes texts (UTF-8), byte streams and enhanced metafiles. The writes go to
// a new file beside the target, which takes the final name when the sink closes: a failed
// write leaves the former file whole and nothing beside it. The drawing interface saves its
// pictures into a stream over such a file (beginSave, finishSave); a sink of a request's output
// keeps that file for the request's commit (setSavedFiles), and a numbered name passes over the
// names the request's other files are to take. Names are in the Windows form; the longest name
// is kMaxPathUnits - 1 UTF-16 units, and a name holding U+0000 is refused.
class pzWriteFileWIN : public pzWriteFile {
public:
    static constexpr const wchar_t* kClassName = L"pzWriteFileWIN";
    static constexpr const wchar_t* kMetafileDescription = L"pzWriteFileWIN\0picture\0";
    static constexpr std::size_t kMaxPathUnits = 260;
    static constexpr std::int32_t kMaxCounter = 32767;

    pzWriteFileWIN();
    pzWriteFileWIN(const std::wstring& fileName, std::int16_t fileFlag, std::int16_t formatID);
    ~pzWriteFileWIN() override;
    pzWriteFileWIN(const pzWriteFileWIN&) = delete;
    pzWriteFileWIN& operator=(const pzWriteFileWIN&) = delete;

    std::wstring getFileName() const override;   // "/" become "\"
    void dump(std::int16_t level, const std::wstring& path) const override;

    virtual void open();
    virtual void close();
    virtual void writeString(wchar_t character);
    virtual void writeString(const wchar_t* text);
    virtual void writeString(const std::wstring& text);
    // Does nothing: old-style metafiles are not written to files.
    virtual void writeMetaFile(bool fromContext, float width, float height, HDC source, GdiMetaFile* file);
    // The metafile as a file (fromContext false), or a new recording of width x height
    // pixels copied from the source context (true). The metafile stays the caller's.
    virtual void writeEnhMetaFile(bool fromContext, float width, float height, HDC source, HENHMETAFILE file);
    virtual bool isEMFFile() const;
    virtual void prepareFileName();
    void writeStream(const Trelvin::pzStreamString& stream);
    // A stream over a new file beside the target, for the drawing interface to save the picture
    // into; null where the file cannot be made (finishSave answers why).
    IStream* beginSave();
    // Ends the save that the drawing interface answered `saved` for: the whole file is kept for
    // the request's commit (or takes its name at once), any other removed. The save's status as
    // the drawing interface answers its own saves into files: `saved`, else Win32Error where the
    // file could not be made or take its name and OutOfMemory where memory ran out.
    Gdiplus::Status finishSave(Gdiplus::Status saved);
    // As the drawing interface answers a file it could not write.
    void setCommitError(int error) override;
    bool hasFile() const { return mFile != nullptr; }

    // 0, or pzError::kFileNameError for a path of kMaxPathUnits UTF-16 units or more or one
    // holding U+0000 (the file system would read a shorter name than the one checked).
    static std::int16_t verifyFileName(const std::wstring& path);
    // The length of a text in UTF-16 units (characters beyond U+FFFF take two).
    static std::size_t utf16Length(const std::wstring& text);
    static bool doesFileAlreadyExist(const std::wstring& name);

private:
    void init();
    std::wstring at(const wchar_t* operation, int step) const;
    // The metafile's copy into the named file failed at that step: a want of memory, or the
    // file's write error.
    void metafileNotWritten(int step, const std::wstring& name);
    void createFile();
    // Starts the new file for the name; false with the error (failure, at step) set.
    bool startFile(const std::wstring& name, std::int16_t failure, int step);
    // Names the file system takes as they stand: short enough, no U+0000.
    static bool isUsableName(const std::wstring& name);
    // A name is taken by a file that is there, or by one the request is to save under it.
    bool isNameTaken(const std::wstring& name) const;
    // The name with the lowest free counter, or the empty text with the error set.
    std::wstring findUniqueFileName(const std::wstring& name);
    void writeBytes(const char* bytes, std::size_t count, const wchar_t* operation);
    void setUpDC(HDC dc);
    void convertToHiMetric(HDC dc, RECTL& rect);

    class SaveStream;
    std::unique_ptr<ReplacingFile> mFile;   // the file being written, until it takes its name
    std::unique_ptr<SaveStream> mSave;      // the drawing interface's way into mFile
    bool mMayReplace = false;               // it may take the name of an existing file
};
