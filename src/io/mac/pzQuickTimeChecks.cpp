/*
 * Translates qualities and result codes for QuickTime, checks its presence and version, and
 * measures a picture held in memory. The checks query Gestalt, pzSetExportError puts on the owner
 * what pzExportErrorOf decides, and pzNaturalBoundsOf opens its importer on the reference that
 * pzDataReferenceTo makes. No state is kept between calls.
 */
#include "io/mac/pzQuickTimeChecks.h"

#include "errors/pzError.h"
#include "errors/pzErrorOwner.h"
#include "io/pzWriteExternal.h"

#include "macos/Gestalt.h"
#include "macos/MacMemory.h"

namespace {
constexpr OSType kQuickTimeSelector = 0x7174696D;         // 'qtim'
constexpr OSType kImageCompressionSelector = 0x69636D70;  // 'icmp'
// Version 6.4 in its final stage; anything above the last pre-release of 6.4 qualifies.
constexpr std::uint32_t kLastBefore64 = 0x06407FFFU;
} // namespace

std::int16_t pzCompressionQualityToCodecQ(std::int16_t quality) {
    // Tested first, since -1 would otherwise fall into the lowest step. 1024 is kept for lossless:
    // 60 gives 512, 61 gives 768 and 100 gives 1023.
    if (quality == pzWriteExternal::kLossLessQuality)
        return 1024;
    if (quality <= 20)
        return 0;
    if (quality <= 40)
        return 256;
    if (quality <= 60)
        return 512;
    if (quality <= 80)
        return 768;
    return 1023;
}

void pzVerifyQuickTimeComponents(pzErrorOwner& owner, const std::wstring& className) {
    SInt32 response = 0;
    if (const OSErr result = Gestalt(kQuickTimeSelector, &response); result != noErr) {
        owner.setError(pzError::kQuickTimeNotAvailable, result, className + L"/verifyQuickTimeComponents/1");
        return;
    }
    // Reached only when the first query succeeded, so a call sets at most one error.
    if (const OSErr result = Gestalt(kImageCompressionSelector, &response); result != noErr)
        owner.setError(pzError::kImageCompNotAvailable, result, className + L"/verifyQuickTimeComponents/2");
}

bool pzIsQuickTimeVersion64orHigher() {
    SInt32 version = 0;
    return Gestalt(kQuickTimeSelector, &version) == noErr && static_cast<std::uint32_t>(version) > kLastBefore64;
}

pzExportError pzExportErrorOf(std::int32_t result) {
    if (result == memFullErr)
        return {pzError::kOutOfMemory, std::nullopt};
    return {pzError::kQuickTimeError, static_cast<std::int16_t>(result)};
}

void pzSetExportError(pzErrorOwner& owner, std::int32_t result, const std::wstring& location) {
    const pzExportError error = pzExportErrorOf(result);
    if (error.systemCode)
        owner.setError(error.code, *error.systemCode, location);
    else
        owner.setError(error.code, location);
}

pzQuartz::OwnedHandle pzDataReferenceTo(Handle bytes) {
    Handle reference = nullptr;
    // Copies the handle value, not the picture: the new handle holds the address of the bytes, so
    // they must stay allocated while the reference is used.
    return pzQuartz::OwnedHandle(PtrToHand(&bytes, &reference, sizeof bytes) == noErr ? reference : nullptr);
}

ComponentResult pzNaturalBoundsOf(Handle bytes, Rect& bounds) {
    const pzQuartz::OwnedHandle reference = pzDataReferenceTo(bytes);
    ComponentInstance instance = nullptr;
    const OSErr found =
        reference != nullptr
            ? GetGraphicsImporterForDataRefWithFlags(reference.get(), HandleDataHandlerSubType, &instance, 0)
            : memFullErr;
    if (found != noErr)
        return found;
    // Declared after the reference, so the importer is closed before the reference it was opened
    // on is disposed of.
    const pzQuartz::Component importer(instance);
    return GraphicsImportGetNaturalBounds(importer.get(), &bounds);
}
