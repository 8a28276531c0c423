/*
 * Manages a map from id to shared animation element. An element arrives with a single owner,
 * becomes shared on entry, and is then held jointly by each copy of the record. Clearing or
 * destroying one record therefore leaves the elements of its copies alive.
 */
#include "elements/objects/pzGObjectAnimation.h"

#include "elements/objects/pzAnimationABC.h"
#include "elements/paints/pzElementWriter.h"

namespace Trelvin {

pzGObjectAnimation::pzGObjectAnimation() = default;

pzGObjectAnimation::pzGObjectAnimation(const pzGObjectAnimation& other) = default;

pzGObjectAnimation& pzGObjectAnimation::operator=(const pzGObjectAnimation& other) = default;

pzGObjectAnimation::~pzGObjectAnimation() { deleteAnimations(); }

void pzGObjectAnimation::setElement(std::int32_t id, std::unique_ptr<pzAnimationABC> element)
{
    // A null element still creates an entry: getElement then returns null for the id, as for an
    // unknown one, but getNumOfElements counts it.
    mElements[id] = std::shared_ptr<pzAnimationABC>(std::move(element));
}

pzAnimationABC* pzGObjectAnimation::getElement(std::int32_t id) const
{
    const auto found = mElements.find(id);
    return found == mElements.end() ? nullptr : found->second.get();
}

void pzGObjectAnimation::deleteAnimations()
{
    for (auto& entry : mElements)
        entry.second.reset();
    mElements.clear();
}

bool pzGObjectAnimation::operator==(const pzGObjectAnimation& other) const
{
    // Equal sizes let the loop below advance both iterators while testing only the first for its
    // end.
    if (mElements.size() != other.mElements.size())
        return false;
    auto b = other.mElements.begin();
    // Both maps iterate in ascending id order, so equal maps match pair by pair. Pointers are
    // compared, not contents.
    for (auto a = mElements.begin(); a != mElements.end(); ++a, ++b)
        if (a->first != b->first || a->second.get() != b->second.get())
            return false;
    return true;
}

pzString pzGObjectAnimation::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                  std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, "pzGObjectAnimation", [](pzElementWriter&) {});
}

} // namespace Trelvin
