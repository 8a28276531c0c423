/*
 * Keeps one list of typed byte blocks in process memory and serves both the scrap calls and the
 * pasteboard calls from it, so a flavour put through a pasteboard can be read back through the
 * scrap. Scrap calls first turn their four-character code into a clipboard type, while pasteboard
 * calls use the flavour's string; both then go through the same put, get and clear functions.
 * Failures planted for tests are checked in the Mac-style calls, so direct use of the Clipboard
 * functions is not affected by them. Nothing here locks the list, so callers must not use it from
 * two threads at once.
 */
#include "macos/Clipboard.h"

#include "macos/MacMemory.h"
#include "macos/Pasteboard.h"
#include "macos/Scrap.h"

#include "linux/ReplacingFile.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <utility>

namespace {

// Clearing the clipboard empties only the flavours; planted failures stay until they are lifted.
struct State {
    std::vector<ClipboardFlavor> flavors;
    std::map<std::string, SInt32> putFailures;
    SInt32 readFailure = 0;
};

// Built on first use, so it is ready even for a caller that runs during static initialisation.
State& state() {
    static State s;
    return s;
}

// The scrap types with their clipboard types; text is UTF-8 here.
const std::pair<UInt32, const char*> kScrapTypes[] = {
    {0x50444620, "com.adobe.pdf"},          // 'PDF '
    {0x54494646, "public.tiff"},            // 'TIFF'
    {0x50494354, "com.apple.pict"},         // 'PICT'
    {0x4A504547, "public.jpeg"},            // 'JPEG'
    {0x504E4766, "public.png"},             // 'PNGf'
    {0x47494666, "com.compuserve.gif"},     // 'GIFf'
    {0x424D5066, "com.microsoft.bmp"},      // 'BMPf'
    {0x54455854, "public.utf8-plain-text"}, // 'TEXT'
};

const std::pair<const char*, const char*> kExtensions[] = {
    {"com.adobe.pdf", "pdf"}, {"public.tiff", "tif"}, {"com.apple.pict", "pct"},
    {"public.jpeg", "jpg"},   {"public.png", "png"},  {"com.compuserve.gif", "gif"},
    {"com.microsoft.bmp", "bmp"}, {"public.utf8-plain-text", "txt"}, {"public.svg-image", "svg"},
};

std::string utf8Of(CFStringRef text) {
    std::string bytes;
    for (char16_t unit : text->units) {
        if (unit < 0x80) {
            bytes.push_back(static_cast<char>(unit));
        } else if (unit < 0x800) {
            // Two bytes carry up to 11 bits: U+00E9 becomes 0xC3 0xA9.
            bytes.push_back(static_cast<char>(0xC0 | (unit >> 6)));
            bytes.push_back(static_cast<char>(0x80 | (unit & 0x3F)));
        } else {
            bytes.push_back(static_cast<char>(0xE0 | (unit >> 12)));
            bytes.push_back(static_cast<char>(0x80 | ((unit >> 6) & 0x3F)));
            bytes.push_back(static_cast<char>(0x80 | (unit & 0x3F)));
        }
    }
    return bytes;
}

// The status planted for this type, or 0 for none. It looks up with find because indexing the map
// would add an entry for each type asked about.
SInt32 putFailure(const std::string& type) {
    const auto found = state().putFailures.find(type);
    return found != state().putFailures.end() ? found->second : 0;
}

// The token's address is the one valid scrap reference. It is only compared, never read through,
// and since it cannot be null, the comparison in the scrap calls also rejects a null reference.
ScrapRef theScrap() {
    static char token;
    return reinterpret_cast<ScrapRef>(&token);
}

constexpr OSStatus kParamErr = -50;

} // namespace

std::string ClipboardTypeOfScrapType(UInt32 scrapType) {
    for (const auto& [code, type] : kScrapTypes) {
        if (code == scrapType)
            return type;
    }
    std::string name(4, ' ');
    // The highest byte comes first, so the unpaired code 0x41424344 is named "ABCD". Zero or
    // unprintable bytes are kept as they are, and the name always has four characters.
    for (int i = 0; i < 4; ++i)
        name[static_cast<std::size_t>(i)] = static_cast<char>((scrapType >> (24 - 8 * i)) & 0xFF);
    return name;
}

// This is the live list, not a copy: a later put or clear changes what the caller sees and can
// invalidate iterators into it.
const std::vector<ClipboardFlavor>& ClipboardGetFlavors() {
    return state().flavors;
}

void ClipboardClear() {
    state().flavors.clear();
}

void ClipboardPut(const std::string& type, const UInt8* bytes, std::size_t count) {
    // The bytes are copied before the list is touched, so a caller may pass bytes that belong to a
    // flavour already stored. A null pointer counts as no bytes, whatever the count says.
    std::vector<UInt8> copy(bytes, bytes + (bytes != nullptr ? count : 0));
    for (ClipboardFlavor& flavor : state().flavors) {
        if (flavor.type == type) {
            flavor.bytes = std::move(copy);
            return;
        }
    }
    state().flavors.push_back({type, std::move(copy)});
}

// The pointer leads into the list itself. A clear, or a put that adds a flavour, can leave it
// dangling, so use it before changing the clipboard.
const std::vector<UInt8>* ClipboardGet(const std::string& type) {
    for (const ClipboardFlavor& flavor : state().flavors) {
        if (flavor.type == type)
            return &flavor.bytes;
    }
    return nullptr;
}

std::string ClipboardFileExtension(const std::string& type) {
    for (const auto& [name, extension] : kExtensions) {
        if (type == name)
            return extension;
    }
    return "bin";
}

bool ClipboardSaveToFiles(const std::string& folder, const std::string& base) {
    std::map<std::string, int> used;
    for (const ClipboardFlavor& flavor : state().flavors) {
        const std::string extension = ClipboardFileExtension(flavor.type);
        // Numbers are counted per extension, not per type: two types without a known extension are
        // saved as base.bin and base-2.bin, because both fall back to "bin".
        const int number = ++used[extension];
        const std::string name = folder + "/" + base + (number > 1 ? "-" + std::to_string(number) : "") + "." + extension;
        // The first failure ends the save; files already written for earlier flavours stay in the
        // folder.
        if (WriteWholeFile(name, flavor.bytes.data(), flavor.bytes.size(), true) != 0)
            return false;
    }
    return true;
}

// The key is the clipboard type, not the scrap code: a failure planted for "public.png" hits a
// scrap put of 'PNGf' and a pasteboard put of "public.png" alike.
void ClipboardSetPutFailureForTesting(const std::string& type, SInt32 status) {
    if (type.empty())
        state().putFailures.clear();
    else if (status == 0)
        state().putFailures.erase(type);
    else
        state().putFailures[type] = status;
}

void ClipboardSetReadFailureForTesting(SInt32 status) {
    state().readFailure = status;
}

OSStatus GetCurrentScrap(ScrapRef* scrap) {
    if (scrap == nullptr)
        return kParamErr;
    // A planted failure leaves the caller's reference untouched. GetScrapByName does not check it
    // and still succeeds.
    if (state().readFailure != 0)
        return state().readFailure;
    *scrap = theScrap();
    return noErr;
}

OSStatus GetScrapByName(CFStringRef name, OptionBits options, ScrapRef* scrap) {
    if (name == nullptr || scrap == nullptr)
        return kParamErr;
    // The name only has to be non-null, since every name leads to the one scrap. The clear option
    // therefore empties what the pasteboard calls see too.
    if ((options & kScrapClearNamedScrap) != 0)
        ClipboardClear();
    *scrap = theScrap();
    return noErr;
}

OSStatus ClearScrap(ScrapRef* scrap) {
    // The reference is checked as input and stays valid after the clear, so the caller can go on
    // to put flavours with it.
    if (scrap == nullptr || *scrap != theScrap())
        return kParamErr;
    ClipboardClear();
    // The scrap's storage is given back and made anew through the Memory Manager, whose
    // error callers read next: a failure an earlier call left must not show here.
    DisposeHandle(NewHandle(0));
    return noErr;
}

OSStatus GetScrapFlavorFlags(ScrapRef scrap, ScrapFlavorType flavorType, ScrapFlavorFlags* flavorFlags) {
    if (scrap != theScrap())
        return kParamErr;
    // Asking for the flags doubles as a test for presence: noTypeErr means the flavour is missing,
    // and the caller may pass null when that is all it wants to know.
    if (ClipboardGet(ClipboardTypeOfScrapType(flavorType)) == nullptr)
        return noTypeErr;
    if (flavorFlags != nullptr)
        *flavorFlags = kScrapFlavorMaskNone;
    return noErr;
}

OSStatus GetScrapFlavorSize(ScrapRef scrap, ScrapFlavorType flavorType, Size* byteCount) {
    if (scrap != theScrap() || byteCount == nullptr)
        return kParamErr;
    const std::vector<UInt8>* bytes = ClipboardGet(ClipboardTypeOfScrapType(flavorType));
    if (bytes == nullptr)
        return noTypeErr;
    *byteCount = static_cast<Size>(bytes->size());
    return noErr;
}

OSStatus GetScrapFlavorData(ScrapRef scrap, ScrapFlavorType flavorType, Size* byteCount, void* destination) {
    if (scrap != theScrap() || byteCount == nullptr || destination == nullptr)
        return kParamErr;
    const std::vector<UInt8>* bytes = ClipboardGet(ClipboardTypeOfScrapType(flavorType));
    if (bytes == nullptr)
        return noTypeErr;
    // On entry the byte count is the room at the destination, on return the number of bytes
    // copied. With 10 bytes stored and room for 4, the first 4 are copied, the count becomes 4 and
    // the result is still noErr. A negative count is taken as 0.
    const std::size_t count = std::min(bytes->size(), static_cast<std::size_t>(std::max<Size>(*byteCount, 0)));
    std::memcpy(destination, bytes->data(), count);
    *byteCount = static_cast<Size>(count);
    return noErr;
}

OSStatus PutScrapFlavor(ScrapRef scrap, ScrapFlavorType flavorType, ScrapFlavorFlags, Size flavorSize,
                        const void* flavorData) {
    // Null data is accepted with size 0. That stores an empty flavour, which later lookups report
    // as present with 0 bytes.
    if (scrap != theScrap() || flavorSize < 0 || (flavorData == nullptr && flavorSize > 0))
        return kParamErr;
    const std::string type = ClipboardTypeOfScrapType(flavorType);
    if (const SInt32 failure = putFailure(type); failure != 0)
        return failure;
    // A second put of the same type replaces the bytes and keeps the flavour's place in the order,
    // whereas the pasteboard put refuses a duplicate.
    ClipboardPut(type, static_cast<const UInt8*>(flavorData), static_cast<std::size_t>(flavorSize));
    return noErr;
}

OSStatus PasteboardCreate(CFStringRef name, PasteboardRef* outPasteboard) {
    // Only the general clipboard's name is accepted. Each call makes a new object, but the
    // contents live in the shared state, so all such pasteboards show the same flavours.
    if (name == nullptr || outPasteboard == nullptr || utf8Of(name) != "com.apple.pasteboard.clipboard")
        return kParamErr;
    *outPasteboard = new PasteboardObject;
    return noErr;
}

OSStatus PasteboardClear(PasteboardRef pasteboard) {
    if (pasteboard == nullptr)
        return kParamErr;
    ClipboardClear();
    return noErr;
}

PasteboardSyncFlags PasteboardSynchronize(PasteboardRef) {
    return kPasteboardClientIsOwner;
}

OSStatus PasteboardPutItemFlavor(PasteboardRef pasteboard, PasteboardItemID item, CFStringRef flavorType,
                                 CFDataRef flavorData, PasteboardFlavorFlags) {
    if (pasteboard == nullptr || flavorType == nullptr || flavorData == nullptr)
        return kParamErr;
    // Items are identified by number, and as the clipboard holds a single item, 1 is the only one
    // accepted.
    if (item != reinterpret_cast<PasteboardItemID>(1))
        return badPasteboardItemErr;
    const std::string type = utf8Of(flavorType);
    // The planted failure is checked before the duplicate test, so it is answered even when the
    // type is already on the clipboard.
    if (const SInt32 failure = putFailure(type); failure != 0)
        return failure;
    if (ClipboardGet(type) != nullptr)
        return duplicatePasteboardFlavorErr;
    ClipboardPut(type, flavorData->bytes.data(), flavorData->bytes.size());
    return noErr;
}
