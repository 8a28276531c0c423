/*
 * Takes over a caller's objects and holds them through shared pointers until deleteObjects or the
 * destructor releases them. The constructor turns each unique_ptr into a shared_ptr, which copies
 * of the task then share. serialize writes the view id and the base block, but not the objects.
 */
#include "elements/objects/pzTaskGObjectAdd.h"

#include "elements/objects/pzGObjectABC.h"
#include "elements/paints/pzElementWriter.h"

namespace Trelvin {

pzTaskGObjectAdd::pzTaskGObjectAdd(std::vector<std::unique_ptr<pzGObjectABC>> objects, std::int32_t viewObjectID)
    : mViewObjectID(viewObjectID)
{
    mObjects.reserve(objects.size());
    for (auto& object : objects)
        mObjects.emplace_back(std::move(object));
}

pzTaskGObjectAdd::pzTaskGObjectAdd(const pzTaskGObjectAdd& other) = default;

pzTaskGObjectAdd& pzTaskGObjectAdd::operator=(const pzTaskGObjectAdd& other) = default;

pzTaskGObjectAdd::~pzTaskGObjectAdd() { deleteObjects(); }

void pzTaskGObjectAdd::deleteObjects()
{
    // Lets go from first to last; an object is destroyed here only if no other holder still shares
    // it.
    for (auto& object : mObjects)
        object.reset();
    mObjects.clear();
}

pzString pzTaskGObjectAdd::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                     std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, "pzTaskGObjectAdd", [this](pzElementWriter& w) {
        if (w.doVariables())
            w.variable(L"tSInt", L"mViewObjectID", mViewObjectID);
        w.nest(static_cast<const pzTaskABC&>(*this));
    });
}

} // namespace Trelvin
