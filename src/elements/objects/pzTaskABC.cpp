/*
 * Serializes the task base and the three tasks that have no members of their own. Each of the
 * three goes through emptyTask, which writes a block under the task's name and nests the base
 * block in it. The base block is written with an empty callback, which ends the nesting.
 */
#include "elements/objects/pzTaskABC.h"

#include "elements/paints/pzElementWriter.h"

namespace Trelvin {

namespace {

// base must stay a pzTaskABC reference: serialize is not virtual, so a call through it reaches the
// base version although the object is a derived task.
pzString emptyTask(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                   const pzString& path, const char* name, const pzTaskABC& base)
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, name,
                              [&base](pzElementWriter& w) { w.nest(base); });
}

} // namespace

pzTaskABC::~pzTaskABC() = default;

pzString pzTaskABC::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                              const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, "pzTaskABC", [](pzElementWriter&) {});
}

pzString pzTaskGObjectGroup::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                       std::int32_t indentLevel, const pzString& path) const
{
    return emptyTask(target, flags, depth, indentLevel, path, "pzTaskGObjectGroup", *this);
}

pzString pzTaskGObjectReorder::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                         std::int32_t indentLevel, const pzString& path) const
{
    return emptyTask(target, flags, depth, indentLevel, path, "pzTaskGObjectReorder", *this);
}

pzString pzTaskGObjectAttribute::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                           std::int32_t indentLevel, const pzString& path) const
{
    return emptyTask(target, flags, depth, indentLevel, path, "pzTaskGObjectAttribute", *this);
}

} // namespace Trelvin
