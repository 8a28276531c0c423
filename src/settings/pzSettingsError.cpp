/*
 * Sets up the default wording options for error messages and turns them into text for inspection.
 * The text is produced by pzSettingsSerialize::write, which receives two callbacks: one lists the
 * class constants, the other the current members of this object. Each callback prepares its names
 * as one list and then refers to them by position, so the list and the calls after it have to be
 * changed together.
 */
#include "settings/pzSettingsError.h"

#include "settings/pzSettingsSerialize.h"

namespace Trelvin {

// The members have no initialisers in the class, so a new flag must be added here as well or it
// would start with an indeterminate value. The excerpt length starts at kOneLine, which is a
// marker and not a count.
pzSettingsError::pzSettingsError()
    : mDoPlayAlertSound(kDefaultDoPlayAlertSound),
      mDoShowErrorCode(kDefaultDoShowErrorCode),
      mDoShowDescription(kDefaultDoShowDescription),
      mDoShowInputErrorLocation(kDefaultDoShowInputErrorLocation),
      mDoShowErrScriptPart(kDefaultDoShowErrScriptPart),
      mMaxCharsOfErrScriptPart(kOneLine),
      mMessagePrefix(kDefaultMessagePrefix),
      mErrPartPrefix(kDefaultErrPartPrefix),
      mErrPartPostfix(kDefaultErrPartPostfix),
      mDoShowLocation(kDefaultDoShowLocation),
      mDoShowAddlInfo(kDefaultDoShowAddlInfo) {}

// Memberwise copying is enough, as the class holds only flags, a number and pzString values and
// owns no raw resource.
pzSettingsError::pzSettingsError(const pzSettingsError& other) = default;

pzSettingsError& pzSettingsError::operator=(const pzSettingsError& other) = default;

pzSettingsError::~pzSettingsError() = default;

// Passes target, what, depth, level and path through unchanged; this method supplies only the file
// name and the two callbacks. The object itself is not modified.
pzString pzSettingsError::serialize(std::int32_t target, std::int32_t what, std::int32_t depth,
                                    std::int32_t level, const pzString& path) const {
    return pzSettingsSerialize::write(
        target, what, depth, level, path, "pzSettingsError.cpp",
        [](const pzSerialize& out, pzStreamStringOut& stream) {
            // This callback captures nothing because it reads only static constants. Position is
            // the sole link between a name and its value: inserting a name in the middle shifts
            // all later indices, and the compiler would not object.
            const auto names = pzSettingsSerialize::padded(
                {L"kOneLine", L"kDefaultDoPlayAlertSound", L"kDefaultDoShowErrorCode", L"kDefaultDoShowDescription",
                 L"kDefaultDoShowInputErrorLocation", L"kDefaultDoShowErrScriptPart", L"kDefaultMessagePrefix[]",
                 L"kDefaultErrPartPrefix[]", L"kDefaultErrPartPostfix[]", L"kDefaultDoShowLocation",
                 L"kDefaultDoShowAddlInfo"});
            // The type labels are plain text for the output and are not checked against the real
            // types, so they must be edited by hand if a type changes.
            const pzString flag(L"bool");
            const pzString text(L"wchar_t");
            out.addConstant(stream, pzString(L"long"), names[0], kOneLine);
            out.addConstant(stream, flag, names[1], kDefaultDoPlayAlertSound);
            out.addConstant(stream, flag, names[2], kDefaultDoShowErrorCode);
            out.addConstant(stream, flag, names[3], kDefaultDoShowDescription);
            out.addConstant(stream, flag, names[4], kDefaultDoShowInputErrorLocation);
            out.addConstant(stream, flag, names[5], kDefaultDoShowErrScriptPart);
            out.addConstant(stream, text, names[6], kDefaultMessagePrefix);
            out.addConstant(stream, text, names[7], kDefaultErrPartPrefix);
            out.addConstant(stream, text, names[8], kDefaultErrPartPostfix);
            out.addConstant(stream, flag, names[9], kDefaultDoShowLocation);
            out.addConstant(stream, flag, names[10], kDefaultDoShowAddlInfo);
        },
        [this](const pzSerialize& out, pzStreamStringOut& stream) {
            // Eleven names again, but not parallel to the constants: mMaxCharsOfErrScriptPart
            // takes position 5 here, where the list above has kDefaultDoShowErrScriptPart. Indices
            // therefore cannot be carried over from one callback to the other without checking.
            const auto names = pzSettingsSerialize::padded(
                {L"mDoPlayAlertSound", L"mDoShowErrorCode", L"mDoShowDescription", L"mDoShowInputErrorLocation",
                 L"mDoShowErrScriptPart", L"mMaxCharsOfErrScriptPart", L"mMessagePrefix", L"mErrPartPrefix",
                 L"mErrPartPostfix", L"mDoShowLocation", L"mDoShowAddlInfo"});
            const pzString flag(L"bool");
            const pzString text(L"pzString");
            out.addVariable(stream, flag, names[0], mDoPlayAlertSound);
            out.addVariable(stream, flag, names[1], mDoShowErrorCode);
            out.addVariable(stream, flag, names[2], mDoShowDescription);
            out.addVariable(stream, flag, names[3], mDoShowInputErrorLocation);
            out.addVariable(stream, flag, names[4], mDoShowErrScriptPart);
            // Written as the raw number, so the one-line setting appears as -1.
            out.addVariable(stream, pzString(L"long"), names[5], mMaxCharsOfErrScriptPart);
            out.addVariable(stream, text, names[6], mMessagePrefix);
            out.addVariable(stream, text, names[7], mErrPartPrefix);
            out.addVariable(stream, text, names[8], mErrPartPostfix);
            out.addVariable(stream, flag, names[9], mDoShowLocation);
            // Index 10 is the last of the eleven names; a further member needs both a new name and
            // a new call.
            out.addVariable(stream, flag, names[10], mDoShowAddlInfo);
        });
}

} // namespace Trelvin
