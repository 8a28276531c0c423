/*
 * Manages a table whose index is the object id and whose entry is the group of that object.
 * getNewObjectID() appends to the table or, once a limit is reached, refills a deleted slot;
 * deleteObjectID() only marks a slot, so the other ids stay valid. Lookups and deletions go
 * through checkedIndex(), which turns an id into an index or throws.
 */
#include "settings/pzSettingsObject.h"

#include "settings/pzSettingsSerialize.h"

#include "errors/pzErrorConstants.h"
#include "errors/pzExceptionRuntime.h"
#include "settings/pzSettingsConfiguration.h"

namespace Trelvin {

// The table starts with one entry, so mCurrentID is the last index from the outset: the size is
// always mCurrentID + 1.
pzSettingsObject::pzSettingsObject() : mIDs{1}, mCurrentID(0) {}

pzSettingsObject::pzSettingsObject(const pzSettingsObject& other) = default;

pzSettingsObject& pzSettingsObject::operator=(const pzSettingsObject& other) = default;

pzSettingsObject::~pzSettingsObject() = default;

std::int32_t pzSettingsObject::getNewObjectID(std::int32_t groupID) {
    // The limit read unsigned: -1 is the largest count, so no limit.
    const auto limit = static_cast<std::uint32_t>(pzSettingsConfiguration::kMaxNumOfObjects);
    if (mIDs.size() < limit) {
        // The new entry lands at the old size, which is the incremented mCurrentID: on the first
        // call the size is 1, the entry goes to index 1 and the id returned is 1. Both lines must
        // stay together to keep that match.
        mIDs.push_back(groupID);
        return ++mCurrentID;
    }
    // Only under a limit that the table has reached: reuse the first deleted id.
    for (std::size_t i = 0; i < limit; ++i) {
        // A slot counts as free only by this mark, so a group of -1 would make a live id look
        // deleted.
        if (mIDs[i] == kDeleted) {
            // mCurrentID stays as it is, because the table does not grow here.
            mIDs[i] = groupID;
            return static_cast<std::int32_t>(i);
        }
    }
    throw pzExceptionRuntime(pzErrorConstants::kTooManyObjects, pzSettingsConfiguration::kMaxNumOfObjects,
                             __LINE__, "getNewObjectID", __FILE__);
}

void pzSettingsObject::deleteObjectID(std::int32_t objectID) {
    // Deleting an id twice just writes the mark again and does not throw.
    mIDs[checkedIndex(objectID, "deleteObjectID", __LINE__)] = kDeleted;
}

std::int32_t pzSettingsObject::getGroupID(std::int32_t objectID) const {
    return mIDs[checkedIndex(objectID, "getGroupID", __LINE__)];
}

// The callers pass their own name and line, so that the exception points to the public operation
// and not to this helper.
std::size_t pzSettingsObject::checkedIndex(std::int32_t objectID, const char* operation, std::uint32_t line) const {
    const auto index = static_cast<std::uint32_t>(objectID);   // negative ids fall outside
    if (index >= mIDs.size()) {
        throw pzExceptionRuntime(pzErrorConstants::kIndexOutOfRange, objectID, line, operation, __FILE__);
    }
    return index;
}

pzString pzSettingsObject::serialize(std::int32_t target, std::int32_t what, std::int32_t depth,
                                     std::int32_t level, const pzString& path) const {
    return pzSettingsSerialize::write(target, what, depth, level, path, "pzSettingsObject.cpp",
                                      pzSettingsSerialize::noConstants,
                                      [this](const pzSerialize& out, pzStreamStringOut& stream) {
                                          const auto names = pzSettingsSerialize::padded({L"mIDs", L"mCurrentID"});
                                          out.addVariable(stream, pzString(L"std::vector<long>"), names[0], mIDs);
                                          out.addVariable(stream, pzString(L"long"), names[1], mCurrentID);
                                      });
}

} // namespace Trelvin
