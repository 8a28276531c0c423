#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace Trelvin {

class pzString;

// The document information dictionary: creation and modification stamps (taken once, when
// the object is made), the producer and the texts the output call supplies.
class pzPDFDocumentInfo {
public:
    static constexpr std::int32_t kTrappedUnknown = -1;
    static constexpr std::int32_t kTrappedFalse = 0;
    static constexpr std::int32_t kTrappedTrue = 1;

    // The source of "now"; tests put a fixed instant in place of the system clock.
    using Clock = std::time_t (*)();
    static void setClock(Clock clock);
    static void resetClock();

    pzPDFDocumentInfo();

    void setAuthor(const std::wstring& text) { mAuthor = text; }
    void setCreator(const std::wstring& text) { mCreator = text; }
    void setTitle(const std::wstring& text) { mTitle = text; }
    void setSubject(const std::wstring& text) { mSubject = text; }
    void setKeywords(const std::wstring& text) { mKeywords = text; }
    void setTrappedFlag(std::int32_t flag) { mTrapped = flag; }
    const std::wstring& getTitle() const { return mTitle; }
    const std::string& getCreationDate() const { return mCreationDate; }

    std::int32_t getObjectID() const { return mObjectID; }
    void setObjectID(std::int32_t id) { mObjectID = id; }

    // The dictionary's entries, each with a leading blank.
    void getData(std::string& out) const;

    // The current local time as a PDF date without "D:", such as "20090510143005+02'00'".
    static std::string getTimeStamp();
    static std::string toTimeStamp(std::time_t instant);
    // A text string: Windows-1252 codes in hexadecimal when a reader's PDFDocEncoding shows
    // the same characters, otherwise UTF-16BE with its byte-order mark.
    static std::string toTextString(const std::wstring& text);

    // Debug text of the object's fields (empty for depth 0).
    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    std::int32_t mObjectID = -1;
    std::wstring mAuthor;
    std::wstring mCreator;
    std::wstring mProducer;
    std::wstring mTitle;
    std::wstring mSubject;
    std::wstring mKeywords;
    std::string mCreationDate;
    std::string mModificationDate;
    std::int32_t mTrapped = kTrappedUnknown;
};

} // namespace Trelvin
