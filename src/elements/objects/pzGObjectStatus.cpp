/*
 * Builds a status from its four values and writes it out as text, with constants and variables
 * each written only when the writer asks for them.
 */
#include "elements/objects/pzGObjectStatus.h"

#include "elements/paints/pzElementWriter.h"

namespace Trelvin {

// The marks are independent: an object both hidden and deleted stays invisible after its hidden
// mark is cleared.
pzGObjectStatus::pzGObjectStatus(std::int32_t state, bool isLocked, bool isHidden, bool isDeleted)
    : mState(state), mIsLocked(isLocked), mIsHidden(isHidden), mIsDeleted(isDeleted)
{
}

pzString pzGObjectStatus::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                    std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, "pzGObjectStatus", [this](pzElementWriter& w) {
        if (w.doConstants()) {
            // Trailing blanks pad the names to one width, 15 characters here and 10 for the
            // variables below.
            w.constant(L"tSInt", L"kStateNormal   ", kStateNormal);
            w.constant(L"tSInt", L"kStateDimmed   ", kStateDimmed);
            w.constant(L"tSInt", L"kStateHilited  ", kStateHilited);
        }
        if (w.doVariables()) {
            w.variable(L"tSInt", L"mState    ", mState);
            w.variable(L"tBool", L"mIsLocked ", mIsLocked);
            w.variable(L"tBool", L"mIsHidden ", mIsHidden);
            w.variable(L"tBool", L"mIsDeleted", mIsDeleted);
        }
    });
}

} // namespace Trelvin
