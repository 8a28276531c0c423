/*
 * Saves texts and finished PDF documents as whole files and manages their names and Mac type
 * codes. The constructors record name, flag and format; prepareFileName can then renumber a taken
 * name, and open checks the target again for sinks other than text. All the writes here end in
 * writeBytes, which builds the file aside and passes it to keepFile. The file flag is consulted at
 * each of these stages, and mHasWritten lets a sink replace a file that it made itself.
 */
#include "io/mac/pzWriteFileMAC.h"

#include "base/pzLogFile.h"
#include "errors/pzError.h"
#include "io/mac/pzQuickTimeChecks.h"
#include "io/pzFile.h"
#include "io/pzImageOLD.h"
#include "values/pzStringOLD.h"

#include "linux/ReplacingFile.h"
#include "linux/Requests.h"
#include "macos/FileForks.h"

#include <cerrno>
#include <utility>

namespace {

// The location brings its own leading slash: at(L"/commit/1") gives "pzWriteFileMAC/commit/1".
std::wstring at(const std::wstring& location) {
    return std::wstring(pzWriteFileMAC::kClassName) + location;
}

// Packs four characters with the first in the highest byte: "TEXT" becomes 0x54455854. The array
// size of 5 includes the terminator, so a literal of another length does not compile. The casts to
// unsigned char prevent sign extension.
constexpr std::uint32_t fourCharCode(const char (&code)[5]) {
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(code[0])) << 24) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(code[1])) << 16) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(code[2])) << 8) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(code[3]));
}

// Stands for formats without a table entry and for codes shorter than four characters.
constexpr std::uint32_t kUnknownType = fourCharCode("????");

// Codes must have exactly four characters, which is why "PDF " and "SVG " end in a space.
const std::pair<std::int16_t, std::uint32_t> kFileTypes[] = {
    {pzImageOLD::kTXT, fourCharCode("TEXT")}, {pzImageOLD::kGIF, fourCharCode("GIFf")},
    {pzImageOLD::kJPG, fourCharCode("JPEG")}, {pzImageOLD::kTIF, fourCharCode("TIFF")},
    {pzImageOLD::kPNG, fourCharCode("PNGf")}, {pzImageOLD::kBMP, fourCharCode("BMPf")},
    {pzImageOLD::kPCT, fourCharCode("PICT")}, {pzImageOLD::kPDF, fourCharCode("PDF ")},
    {pzImageOLD::kSVG, fourCharCode("SVG ")},
};

// The numbered name: the counter goes before the extension of the last path element only,
// so a "." in a folder name is never taken for one.
std::wstring numberedName(const std::wstring& name, std::int32_t counter) {
    // With counter 3, "Disk:plot.png" becomes "Disk:plot-3.png". In "Disk:v1.2:plot" the dot at 7
    // lies before the separator at 9, so the result is "Disk:v1.2:plot-3".
    const std::size_t lastSeparator = name.find_last_of(L":/");
    const std::size_t dot = name.rfind(pzWriteFile::kExtensionSeparator);
    const bool hasExtension = dot != std::wstring::npos && (lastSeparator == std::wstring::npos || dot > lastSeparator);
    const std::wstring base = hasExtension ? name.substr(0, dot) : name;
    const std::wstring extension = hasExtension ? name.substr(dot) : std::wstring();
    return base + L"-" + std::to_wstring(counter) + extension;
}

} // namespace

// An unnamed sink starts with kAddCounter, so by default it numbers its file and does not replace
// one.
pzWriteFileMAC::pzWriteFileMAC() : pzWriteFileMAC(L"", kAddCounter, pzImageOLD::kUnknown) {}

pzWriteFileMAC::pzWriteFileMAC(const std::wstring& fileName, std::int16_t fileFlag, std::int16_t formatID) {
    setFileName(fileName);
    setFileFlag(fileFlag);
    setFormatID(formatID);
    setFileType(formatID);
    // Picks the creator from the format, so it must come after setFormatID. Virtual calls made
    // during construction reach this class's versions, not those of a derived class.
    setFileCreator();
    init();
}

pzWriteFileMAC::pzWriteFileMAC(const std::wstring& fileName, std::int16_t fileFlag, std::int16_t formatID,
                               const std::wstring& creator)
    : pzWriteFileMAC(fileName, fileFlag, formatID) {
    // Overrides the default creator that the delegated constructor has just set.
    setFileCreator(creator);
}

pzWriteFileMAC::~pzWriteFileMAC() {
    pzWriteFileMAC::close();
}

void pzWriteFileMAC::init() {
    // Withdraws the right to replace the sink's own earlier file; under kAddCounter or kThrowError
    // the next write again needs a free name.
    mHasWritten = false;
}

// The base class keeps the name as it was set; the conversion happens at each read. File system
// calls need a further toSystemPath.
std::wstring pzWriteFileMAC::getFileName() const {
    return pzFile::toPlatformPath(pzWriteFile::getFileName());
}

bool pzWriteFileMAC::isPICTFile() const {
    return getFormatID() == pzImageOLD::kPCT;
}

bool pzWriteFileMAC::isJPEGFile() const {
    return getFormatID() == pzImageOLD::kJPG;
}

void pzWriteFileMAC::setFileType(std::int16_t formatID) {
    mFileType = kUnknownType;
    for (const auto& [format, type] : kFileTypes) {
        if (format == formatID)
            mFileType = type;
    }
}

void pzWriteFileMAC::setFileCreator() {
    if (isTextFile())
        setFileCreator(kDefaultTextFileCreator);
    else if (isPICTFile())
        setFileCreator(kDefaultPICTFileCreator);
    else
        setFileCreator(kDefaultImageFileCreator);
}

void pzWriteFileMAC::setFileCreator(const std::wstring& creator) {
    mFileCreator = stringToOSType(creator);
}

// Uses the first four characters and ignores the rest: "ttxt" gives 0x74747874. A shorter text
// yields kUnknownType.
std::uint32_t pzWriteFileMAC::stringToOSType(const std::wstring& text) {
    if (text.size() < 4)
        return kUnknownType;
    std::uint32_t code = 0;
    for (std::size_t i = 0; i < 4; ++i)
        code = code * 256U + static_cast<std::uint32_t>(text[i]);   // modulo 2^32
    return code;
}

// Only asks about the path and creates nothing. A name that converts to an empty path is answered
// with bdNamErr without asking the system.
std::int16_t pzWriteFileMAC::verifyFileName(const std::wstring& name) {
    const std::string path = pzFile::toSystemPath(pzFile::toPlatformPath(name));
    if (path.empty())
        return bdNamErr;
    return FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), nullptr, nullptr);
}

bool pzWriteFileMAC::doesFileAlreadyExist(const wchar_t* name) const {
    return name != nullptr && pzFile::doesFileExist(name);
}

// Settles the name before writing. Under kAddCounter a taken name is replaced by a numbered one,
// under kThrowError it sets an error, and other flags leave the name alone. If no number can be
// found, the old name stays and the error is set.
void pzWriteFileMAC::prepareFileName() {
    try {
        const std::wstring name = getFileName();
        // The limit applies to the platform form of the name: 1024 characters pass, 1025 fail.
        if (name.size() > kMaxFileNameLength) {
            setError(pzError::kFileNameError, at(L"/prepareFileName/2"));
            return;
        }
        switch (getFileFlag()) {
        case kAddCounter:
            if (isNameTaken(name)) {
                const std::wstring numbered = findUniqueFileName(name);
                if (!isError())
                    setFileName(numbered);
            }
            break;
        case kThrowError:
            if (isNameTaken(name))
                setError(pzError::kFileExistError, at(L"/prepareFileName/3"));
            break;
        default:
            break;
        }
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"/prepareFileName/4"));
    }
}

std::wstring pzWriteFileMAC::findUniqueFileName(const std::wstring& name) {
    // Takes the first free number: if "plot-1.png" is taken, "plot-2.png" is returned. The counter
    // is wider than the 16-bit kMaxCounter, so it can pass 32767 and end the loop.
    for (std::int32_t counter = 1; counter <= kMaxCounter; ++counter) {
        std::wstring candidate = numberedName(name, counter);
        // Giving up at once is right here, because higher counters never make the name shorter.
        if (candidate.size() > kMaxFileNameLength) {
            setError(pzError::kFileNameError, at(L"/findUniqueFileName/1"));
            return {};
        }
        if (!isNameTaken(candidate))
            return candidate;
    }
    setError(pzError::kFileNameError, at(L"/findUniqueFileName/2"));
    return {};
}

// A name is taken by a file that is there, or by one the request is to save under it.
bool pzWriteFileMAC::isNameTaken(const std::wstring& name) const {
    if (pzFile::doesFileExist(name))
        return true;
    // Kept names are compared as system paths, so the name is converted first. A sink that keeps
    // no files looks only at the disk.
    return keepsFiles() && isNameKept(pzFile::toSystemPath(name));
}

// Creates nothing: it decides whether an existing file is acceptable for the flag. kAddCounter
// passes here because writeBytes still refuses to replace a file that the sink did not make.
void pzWriteFileMAC::createNewFile() {
    if (!pzFile::doesFileExist(getFileName()))
        return;
    switch (getFileFlag()) {
    case kAddCounter:
    case kReplace:
        break;
    case kThrowError:
        setError(pzError::kFileExistError, at(L"/createNewFile/2"));
        break;
    default:
        setError(pzError::kFileExistError, at(L"/createNewFile/3"));
        break;
    }
}

void pzWriteFileMAC::open() {
    if (getIsOpen())
        return;
    // Text sinks skip this check; for them a clash with an existing file shows up only at the save
    // in writeBytes.
    if (!isTextFile())
        createNewFile();
    if (!isError())
        setIsOpen(true);
}

void pzWriteFileMAC::close() {
    if (getIsOpen())
        setIsOpen(false);
}

// Each call supplies the complete content, so a second write replaces the first and does not
// append to it.
bool pzWriteFileMAC::writeBytes(const unsigned char* bytes, std::size_t count, const wchar_t* operation,
                                int openLocation) {
    const std::wstring location = std::wstring(operation) + L"/" + std::to_wstring(openLocation);
    // A drawing that drew on without what memory denied it is written nowhere.
    if (RequestRanOutOfMemory()) {
        setError(pzError::kOutOfMemory, at(location));
        return false;
    }
    const std::string path = pzFile::toSystemPath(getFileName());
    if (path.empty()) {
        setError(pzError::kFileNotFound, at(L"/createCFWriteStream/1"));
        return false;
    }
    // A numbered or protected name is created only if it is still free; a sink that has
    // written its file once may write it again.
    const std::int16_t flag = getFileFlag();
    // On the first write under kAddCounter or kThrowError this is false, so a file that appeared
    // after the name was chosen is not overwritten.
    const bool mayReplace = mHasWritten || (flag != kAddCounter && flag != kThrowError);
    // An empty buffer may have a null pointer; this gives the save a valid address with a count of
    // 0.
    static const unsigned char kNothing = 0;
    ReplacingFile file;
    const OSErr result =
        FSSaveFileAside(path.c_str(), bytes != nullptr ? bytes : &kNothing, count, mayReplace, file);
    if (result != noErr) {
        failSave(result, at(location));
        return false;
    }
    // Ownership of the finished file moves to keepFile, which answers with an errno value and not
    // a File Manager result, hence the separate error path.
    if (const int error = keepFile(std::move(file)); error != 0) {
        setCommitError(error);
        return false;
    }
    mHasWritten = !keepsFiles();   // a kept file has taken no name yet
    return true;
}

// Maps an errno value to the sink's errors. Apart from ENOMEM it is first turned into a File
// Manager result, so that failSave treats a name clash here just as it does in writeBytes.
void pzWriteFileMAC::setCommitError(int error) {
    if (error == ENOMEM)
        setError(pzError::kOutOfMemory, at(L"/commit/1"));
    else
        failSave(FSResultOfFileError(error), at(L"/commit/2"));
}

// A duplicate name (dupFNErr) is reported as an existing file, anything else as a write failure;
// the result code is kept as the error's detail.
void pzWriteFileMAC::failSave(std::int16_t result, const std::wstring& location) {
    if (result == dupFNErr)
        setError(pzError::kFileExistError, result, location);
    else
        setError(pzError::kFileWriteError, result, location);
}

void pzWriteFileMAC::writeString(wchar_t character) {
    writeString(pzStringOLD::toString(character));
}

void pzWriteFileMAC::writeString(const wchar_t* text) {
    writeString(pzStringOLD::toString(text));
}

void pzWriteFileMAC::writeString(const std::string& bytes) {
    try {
        writeBytes(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), L"/writeString", 2);
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"/writeString/3"));
    }
}

// The conversion is inside the try block as well, so running out of memory there is recorded and
// does not reach the caller.
void pzWriteFileMAC::writeString(const std::wstring& text) {
    try {
        std::vector<unsigned char> bytes;
        pzStringOLD::convertUTF16ToUTF8(text, bytes, pzStringOLD::kUnicodeLenientConversion);
        writeBytes(bytes.data(), bytes.size(), L"/writeString", 5);
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"/writeString/6"));
    }
}

void pzWriteFileMAC::writePDF(const std::vector<unsigned char>& document) {
    try {
        writeBytes(document.data(), document.size(), L"/writePDF", 12);
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"/writePDF/13"));
    }
}

std::int16_t pzWriteFileMAC::compressionQualityToCodecQ(std::int16_t quality) const {
    return pzCompressionQualityToCodecQ(quality);
}

void pzWriteFileMAC::verifyQuickTimeComponents() {
    pzVerifyQuickTimeComponents(*this, kClassName);
}

bool pzWriteFileMAC::isQuickTimeVersion64orHigher() const {
    return pzIsQuickTimeVersion64orHigher();
}

// Needs a level other than 0 and debugging switched on. The sink holds no file reference numbers,
// so both are logged as 0.
void pzWriteFileMAC::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, "pzWriteFileMAC");
    pzLogFile::write("short fRefNum,tempFRefNum: ", static_cast<std::int16_t>(0), static_cast<std::int16_t>(0));
    pzWriteFile::dump(level, scope.getPath());
}
