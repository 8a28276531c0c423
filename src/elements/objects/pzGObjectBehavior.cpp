/*
 * Manages the shared behavior elements of a record by id. Copying a record copies the shared
 * pointers, so both records reach the same element, and a change made through one is seen through
 * the other.
 */
#include "elements/objects/pzGObjectBehavior.h"

#include "elements/objects/pzBehaviorABC.h"
#include "elements/paints/pzElementWriter.h"

namespace Trelvin {

pzGObjectBehavior::pzGObjectBehavior() = default;

pzGObjectBehavior::pzGObjectBehavior(const pzGObjectBehavior& other) = default;

pzGObjectBehavior& pzGObjectBehavior::operator=(const pzGObjectBehavior& other) = default;

pzGObjectBehavior::~pzGObjectBehavior() { deleteBehaviors(); }

void pzGObjectBehavior::setElement(std::int32_t id, std::unique_ptr<pzBehaviorABC> element)
{
    // The conversion to a shared pointer takes over the deletion, so the caller must not keep a
    // raw owner. The element previously under this id is released by the assignment.
    mElements[id] = std::shared_ptr<pzBehaviorABC>(std::move(element));
}

pzBehaviorABC* pzGObjectBehavior::getElement(std::int32_t id) const
{
    const auto found = mElements.find(id);
    // The pointer is borrowed: it stays valid only while some record holds the element.
    return found == mElements.end() ? nullptr : found->second.get();
}

void pzGObjectBehavior::deleteBehaviors()
{
    for (auto& entry : mElements)
        entry.second.reset();
    mElements.clear();
}

pzString pzGObjectBehavior::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                  std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, "pzGObjectBehavior", [](pzElementWriter&) {});
}

} // namespace Trelvin
