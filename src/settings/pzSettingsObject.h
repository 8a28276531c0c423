#pragma once

#include "base/pzString.h"

#include <cstdint>
#include <vector>

namespace Trelvin {

// Hands out the ids of the element model's objects and records each id's group. Id 0
// exists from the start (group 1); a deleted id keeps the mark -1 and, without a limit on
// the number of objects, is never handed out again.
class pzSettingsObject {
public:
    static constexpr std::int32_t kDeleted = -1;

    pzSettingsObject();
    pzSettingsObject(const pzSettingsObject& other);
    pzSettingsObject& operator=(const pzSettingsObject& other);
    ~pzSettingsObject();

    // A new object id of the group; throws kTooManyObjects when a limit is reached and no
    // deleted id is free.
    std::int32_t getNewObjectID(std::int32_t groupID);
    // Marks the id deleted; throws kIndexOutOfRange for an id outside the table.
    void deleteObjectID(std::int32_t objectID);
    // The id's group (-1 when deleted); throws kIndexOutOfRange for an id outside the table.
    std::int32_t getGroupID(std::int32_t objectID) const;

    pzString serialize(std::int32_t target, std::int32_t what, std::int32_t depth, std::int32_t level,
                       const pzString& path) const;

private:
    std::size_t checkedIndex(std::int32_t objectID, const char* operation, std::uint32_t line) const;

    std::vector<std::int32_t> mIDs;
    std::int32_t mCurrentID;
};

} // namespace Trelvin
