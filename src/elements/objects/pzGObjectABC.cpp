/*
 * Keeps the per-variant records of a graphic object in four maps keyed by variant id. The setters
 * store or replace one record, while the getters share a lookup that tries the requested variant,
 * then the default one, and then throws. The debug text walks the same maps in ascending key
 * order.
 */
#include "elements/objects/pzGObjectABC.h"

#include "elements/paints/pzElementIndex.h"
#include "elements/paints/pzElementWriter.h"

namespace Trelvin {

namespace {
// The name that headings and exceptions give for this source.
constexpr const char* kSourceFile = "pzGObjectABC";

// The record of the variant, else of the default variant; neither throws the variant id.
template <class Record>
const Record& lookUp(const std::map<std::int32_t, Record>& records, std::int32_t variant, const char* operation,
                     std::uint32_t line)
{
    // With a record for the default variant only, a request for variant 7 misses here and returns
    // the default record. With an empty map both searches miss, and the exception carries 7, the
    // id asked for, not the default id.
    auto found = records.find(variant);
    if (found == records.end())
        found = records.find(pzGObjectConstants::kVariantDefault);
    if (found == records.end())
        pzElementIndex::throwOutOfRange(operation, kSourceFile, line, pzElementIndex::detail(std::int64_t{variant}));
    // Reached only with a valid iterator, because the throw above ends the failing case.
    return found->second;
}

template <class Record>
void writeRecords(pzElementWriter& w, const std::map<std::int32_t, Record>& records)
{
    for (const auto& entry : records) {
        // The key goes before its record, as the record does not know its variant.
        w.variable(L"tSInt", L"key", entry.first);
        w.nest(entry.second);
    }
}

} // namespace

pzGObjectABC::~pzGObjectABC() = default;

void pzGObjectABC::setGeometry(const pzGObjectGeometry& geometry, std::int32_t variant)
{
    // Replaces a record already stored for the variant, where a plain insert would keep the old
    // one. References to records of other variants stay valid, since map nodes do not move.
    mGeometries.insert_or_assign(variant, geometry);
}

const pzGObjectGeometry& pzGObjectABC::getGeometry(std::int32_t variant) const
{
    // __LINE__ is taken here so that the exception points to this getter and not to the shared
    // helper.
    return lookUp(mGeometries, variant, "getGeometry", __LINE__);
}

void pzGObjectABC::setAppearance(const pzGObjectAppearance& appearance, std::int32_t variant)
{
    mAppearances.insert_or_assign(variant, appearance);
}

const pzGObjectAppearance& pzGObjectABC::getAppearance(std::int32_t variant) const
{
    return lookUp(mAppearances, variant, "getAppearance", __LINE__);
}

void pzGObjectABC::setAnimation(const pzGObjectAnimation& animation, std::int32_t variant)
{
    mAnimations.insert_or_assign(variant, animation);
}

const pzGObjectAnimation& pzGObjectABC::getAnimation(std::int32_t variant) const
{
    return lookUp(mAnimations, variant, "getAnimation", __LINE__);
}

void pzGObjectABC::setBehavior(const pzGObjectBehavior& behavior, std::int32_t variant)
{
    mBehaviors.insert_or_assign(variant, behavior);
}

const pzGObjectBehavior& pzGObjectABC::getBehavior(std::int32_t variant) const
{
    return lookUp(mBehaviors, variant, "getBehavior", __LINE__);
}

pzString pzGObjectABC::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                 std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, kSourceFile, [this](pzElementWriter& w) {
        if (!w.doVariables())
            return;
        w.variable(L"tSInt", L"mObjectID", mObjectID);
        w.nest(mStatus);
        w.nest(mAnnotation);
        writeRecords(w, mGeometries);
        writeRecords(w, mAppearances);
        writeRecords(w, mAnimations);
        writeRecords(w, mBehaviors);
    });
}

} // namespace Trelvin
