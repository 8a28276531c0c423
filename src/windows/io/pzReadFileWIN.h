#pragma once

#include "io/pzReadFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace Gdiplus {
class Graphics;
class Image;
} // namespace Gdiplus
class IStream;
class pzBitmap;
struct pzTiledPictureWIN;

// The file source of the Windows branch: picture files drawn through the drawing interface
// (EMF through its enhanced-metafile reader, every other format as a bitmap), and text
// files read in blocks for the chart data reader. Paths are kept in the Windows form.
// A picture file is opened once: its size, its header and its bytes all come from that open
// file, never from its name again.
class pzReadFileWIN : public pzReadFile {
public:
    static constexpr const wchar_t* kClassName = L"pzReadFileWIN";
    static constexpr std::size_t kBlockSize = 8192;

    pzReadFileWIN();
    pzReadFileWIN(const std::wstring& path, std::int16_t formatID);
    ~pzReadFileWIN() override;
    pzReadFileWIN(const pzReadFileWIN&) = delete;
    pzReadFileWIN& operator=(const pzReadFileWIN&) = delete;

    std::wstring getInfo() const override;   // "/" become "\"
    std::int32_t getWidth() override;
    std::int32_t getHeight() override;
    void getDimension(std::int32_t* size) override;
    void dump(std::int16_t level, const std::wstring& path) const override;

    virtual void open();
    virtual void close();
    // The bytes equal to c from the read position to the end.
    virtual std::int32_t count(wchar_t c);
    // The largest number of separator bytes in one line, lines ending at lineEnd bytes.
    virtual std::int32_t count(wchar_t lineEnd, wchar_t separator);
    virtual void setFilePointer(std::int32_t offset, bool relative);
    // The bytes up to lineEnd (not included), each as one character, untrimmed; a line feed
    // end also takes a carriage return right after it.
    virtual std::wstring readLine(wchar_t lineEnd);
    virtual void draw(Gdiplus::Graphics* target, const float* rect, const float* anchor);
    virtual void draw(Gdiplus::Graphics* target, const float* rect);
    virtual void draw(Gdiplus::Image* target, const float* rect, const float* anchor);
    virtual void copy(pzBitmap*) {}

    std::int16_t getImageFormat() const { return mImageFormat; }
    const std::wstring& getExtension() const { return mExtension; }
    bool hasFile() const { return mFile != nullptr; }

    void setUpImageFormat(const std::wstring& extension);
    void calculateDimension();

private:
    struct StreamRelease {
        void operator()(IStream* stream) const;
    };
    using PictureStream = std::unique_ptr<IStream, StreamRelease>;

    void init();
    std::wstring at(const wchar_t* operation, int step) const;
    bool isMetafile() const { return mExtension == L"emf" || mExtension == L"wmf"; }
    void drawPicture(Gdiplus::Graphics& target, const float* rect, const float* anchor);
    // The open file's size, its read position back at its start; -1 when it cannot be had.
    std::int64_t openFileSize();
    // The open picture file's first bytes in memory, as a stream: at most `most` of them, and
    // never more than the size taken when it was opened. Null, with the error set and the file
    // closed, when they cannot be read or held.
    PictureStream readPicture(std::int64_t most, const wchar_t* operation);
    // The size from the picture's header, or from its metafile; zeros when it has none.
    void measureBitmap(std::int32_t* size);
    void measureMetafile(std::int32_t* size);
    // True, with the error set and the file closed, when the header declares more pixels than
    // the budget allows.
    bool refusesOversizedPicture(const Gdiplus::Image& header, const wchar_t* operation);
    // Reads the next block at the read position: the bytes read, or -1 on a read error.
    std::int64_t readBlock(unsigned char* buffer);
    void readFailed(const wchar_t* operation, int step);

    std::FILE* mFile = nullptr;   // owned
    std::wstring mFilePath;       // the open file's path; empty when closed
    std::int64_t mFileSize = 0;   // the open picture file's size, taken when it was opened
    std::int16_t mImageFormat = 0;
    std::wstring mExtension;
};
