#pragma once

#include "io/pzWriteFile.h"
#include "io/pzWriteExternal.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Trelvin {
class pzStreamString;
}
struct CGImage;

// The file sink's Mac back end: type and creator codes, numbered names, the script's name
// check, and the writes. Every write builds the complete file next to the target and
// moves it into place only when it is whole, so a failed write leaves the former file (or
// nothing), never a partial one; with kAddCounter and kThrowError an existing file is
// never replaced. A sink of a request's output keeps its complete file for the request's
// commit (setSavedFiles), and a numbered name passes over the names the request's other files
// are to take. Texts are written as UTF-8.
class pzWriteFileMAC : public pzWriteFile {
public:
    static constexpr const wchar_t* kClassName = L"pzWriteFileMAC";
    static constexpr const wchar_t* kDefaultTextFileCreator = L"????";
    static constexpr const wchar_t* kDefaultPICTFileCreator = L"????";
    static constexpr const wchar_t* kDefaultImageFileCreator = L"????";
    static constexpr std::int16_t kPICTFileHeaderSize = 512;
    // The longest path accepted, in characters, and the largest counter tried.
    static constexpr std::size_t kMaxFileNameLength = 1024;
    static constexpr std::int16_t kMaxCounter = 32767;

    pzWriteFileMAC();
    pzWriteFileMAC(const std::wstring& fileName, std::int16_t fileFlag, std::int16_t formatID);
    pzWriteFileMAC(const std::wstring& fileName, std::int16_t fileFlag, std::int16_t formatID,
                   const std::wstring& creator);
    ~pzWriteFileMAC() override;

    // The name in the platform form (":" between the elements).
    std::wstring getFileName() const override;
    void dump(std::int16_t level, const std::wstring& path) const override;

    virtual void open();
    virtual void close();
    virtual void writeString(wchar_t character);
    virtual void writeString(const wchar_t* text);
    virtual void writeString(const std::string& bytes);      // written as they are
    virtual void writeString(const std::wstring& text);      // written as UTF-8
    virtual void writePDF(const std::vector<unsigned char>& document);
    // A one-page PDF document showing raw pixels (RGBA, premultiplied, rows of width x 4).
    virtual void writePDF(const unsigned char* pixels, std::size_t count, const pzPictureFrame& frame);
    // Page 1 of a PDF document rasterised and exported in the sink's format.
    virtual void writeBitmap(const std::vector<unsigned char>& document, const pzPictureFrame& frame);
    // A bitmap page's image exported in the sink's format (formats without transparency
    // show it over white).
    virtual void writeBitmap(CGImage* page);
    virtual bool isPICTFile() const;
    virtual bool isJPEGFile() const;
    virtual void setFileType(std::int16_t formatID);
    virtual void setFileCreator();
    virtual void setFileCreator(const std::wstring& creator);
    virtual void prepareFileName();

    void writeStream(const Trelvin::pzStreamString& stream);
    void setCommitError(int error) override;

    // The platform's result for the name: 0 when the file exists, -43 when the path is
    // valid but no file is there; the script accepts these two.
    static std::int16_t verifyFileName(const std::wstring& name);
    static std::uint32_t stringToOSType(const std::wstring& text);

    std::uint32_t getFileType() const { return mFileType; }
    std::uint32_t getFileCreator() const { return mFileCreator; }
    void init();
    bool doesFileAlreadyExist(const wchar_t* name) const;
    // Exporter quality for a compression quality of 0..100 or kLossLessQuality.
    std::int16_t compressionQualityToCodecQ(std::int16_t quality) const;
    void verifyQuickTimeComponents();
    bool isQuickTimeVersion64orHigher() const;
    // Exports an image to the file; 0 on success, otherwise the error code set.
    std::int16_t writeCGImage(CGImage* image);

private:
    // The name with a free counter, or the empty text when none is free (error set).
    std::wstring findUniqueFileName(const std::wstring& name);
    bool isNameTaken(const std::wstring& name) const;
    void createNewFile();
    // Writes the bytes as the file's whole content in one step; false with the error set
    // at the operation's location.
    bool writeBytes(const unsigned char* bytes, std::size_t count, const wchar_t* operation, int location);
    // The save's failure as the File Manager answered it (its result code).
    void failSave(std::int16_t result, const std::wstring& location);

    std::uint32_t mFileType = 0;
    std::uint32_t mFileCreator = 0;
    bool mHasWritten = false;   // this sink made its file and may replace it
};
