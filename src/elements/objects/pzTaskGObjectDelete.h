/*
 * Describes a deletion request as a list of object ids and one flag that applies to the whole
 * list.
 */
#pragma once

#include "elements/objects/pzTaskABC.h"

#include <cstdint>
#include <vector>

namespace Trelvin {

// Asks for objects to be deleted for good or only flagged as deleted.
class pzTaskGObjectDelete : public pzTaskABC {
public:
    // Within this class these two values serve only the serialized text; the choice itself is held
    // as a bool.
    static constexpr std::int32_t kDeletePermanently = 1;
    static constexpr std::int32_t kFlagAsDeleted = 2;

    pzTaskGObjectDelete(std::vector<std::int32_t> objectIDs, bool doDeletePermanently);

    std::int32_t getClassID() const override { return pzTaskConstants::kTaskGObjectDelete; }
    bool getDoDeletePermanently() const { return mDoDeletePermanently; }
    const std::vector<std::int32_t>& getObjectIDs() const { return mObjectIDs; }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    // True asks for deletion for good, false for flagging only.
    bool mDoDeletePermanently;
    std::vector<std::int32_t> mObjectIDs;
};

} // namespace Trelvin
