/*
 * Stores a deletion request and writes it out as text; the deletion itself is not carried out
 * here.
 */
#include "elements/objects/pzTaskGObjectDelete.h"

#include "elements/paints/pzElementWriter.h"

namespace Trelvin {

// The ids are moved in unchecked, so an empty list or repeated ids are kept as given.
pzTaskGObjectDelete::pzTaskGObjectDelete(std::vector<std::int32_t> objectIDs, bool doDeletePermanently)
    : mDoDeletePermanently(doDeletePermanently), mObjectIDs(std::move(objectIDs))
{
}

pzString pzTaskGObjectDelete::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                        std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, "pzTaskGObjectDelete", [this](pzElementWriter& w) {
        if (w.doConstants()) {
            w.constant(L"tSInt", L"kDeletePermanently", kDeletePermanently);
            // The trailing spaces bring the name to the 18 characters of kDeletePermanently, so
            // both constants are written with equal width.
            w.constant(L"tSInt", L"kFlagAsDeleted    ", kFlagAsDeleted);
        }
        if (w.doVariables()) {
            w.variable(L"tBool", L"mDoDeletePermanently", mDoDeletePermanently);
            w.variable(L"std::vector<tSInt>", L"mObjectIDs", mObjectIDs);
        }
        w.nest(static_cast<const pzTaskABC&>(*this));
    });
}

} // namespace Trelvin
