#pragma once

#include "io/pzReadFile.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct CGContext;
struct CGImage;
struct CGPDFDocument;
struct QDPict;
class pzBitmap;

// The file source's Mac back end: reads a text file line by line and counts characters,
// and reads pictures (PNG, JPEG, GIF, TIFF, BMP, PDF page 1, PICT), measures them and
// draws them once or tiled. A picture that does not decode, or one over the pixel budget,
// answers kFileFormatError.
class pzReadFileMAC : public pzReadFile {
public:
    static constexpr const wchar_t* kClassName = L"pzReadFileMAC";
    static constexpr std::size_t kBlockSize = 8192;

    pzReadFileMAC();
    pzReadFileMAC(const std::wstring& path, std::int16_t formatID);
    ~pzReadFileMAC() override;
    pzReadFileMAC(const pzReadFileMAC&) = delete;
    pzReadFileMAC& operator=(const pzReadFileMAC&) = delete;

    // A new path lets go of the document measured for the one before.
    void setInfo(const std::wstring& path) override;
    // The document the original measured, where it names the same file in the same format.
    void shareReading(const pzReadExternal& original) override;
    std::int32_t getWidth() override;
    std::int32_t getHeight() override;
    void getDimension(std::int32_t* size) override;
    std::wstring getInfo() const override;   // the platform form
    void dump(std::int16_t level, const std::wstring& path) const override;

    virtual void open();
    virtual void close();
    // The number of bytes equal to c from the read position to the end.
    virtual std::int32_t count(wchar_t c);
    // The largest number of b in one segment of the file, segments being ended by a.
    virtual std::int32_t count(wchar_t a, wchar_t b);
    virtual void setFilePointer(std::int32_t offset, bool relative);
    // The bytes up to the separator (not included), white space dropped at both ends.
    virtual std::wstring readLine(wchar_t separator);
    // The bytes from the read position to the end, as they are, but no more than most + 1: a
    // file that holds more is known by the length without being read whole.
    virtual std::string readBytes(std::size_t most);
    // The open file's size in bytes; -1, with the error set, when it cannot be had.
    std::int64_t getFileSize();
    virtual void draw(CGContext* context, const float* destination);
    virtual void draw(CGContext* context, const float* destination, const float* anchor);
    virtual void copy(const pzBitmap* bitmap);   // no effect

    void verifyQuickTimeComponents();
    bool isQuickTimeVersion64orHigher() const;
    void calculateDimension();
    CGImage* getCGImageRef();                 // new image or none; the caller releases it
    CGPDFDocument* getCGPDFDocumentRef();     // new document or none; the caller releases it
    QDPict* getQDPictRef();                   // new picture or none; the caller releases it
    void drawCGImageRef(CGContext* context, const float* destination, const float* anchor);
    void drawCGPDFDocumentRef(CGContext* context, const float* destination, const float* anchor);
    void drawQDPictRef(CGContext* context, const float* destination, const float* anchor);

private:
    // Reads the next block at the read position; false on a read failure.
    bool readBlock(unsigned char* buffer, std::size_t* count, bool* atEnd);
    // Appends the bytes up to the separator (not included) or the end, stopping once more than
    // most are appended; false on a failure.
    template <class Bytes>
    bool readBytesUntil(wchar_t separator, Bytes& line, std::size_t most = SIZE_MAX);
    std::string systemPath() const;

    // The PDF document opened to be measured, kept for the first drawing after it: the helper
    // reads and parses a document once, not once to measure and again to draw. Owned; released
    // by that drawing, by a new path, or with the source.
    void keepMeasuredDocument(CGPDFDocument* document);
    CGPDFDocument* takeMeasuredDocument();

    std::int16_t mForkRefNum = 0;
    CGPDFDocument* mMeasuredDocument = nullptr;
};
