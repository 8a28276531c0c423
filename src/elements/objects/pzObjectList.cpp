/*
 * Builds and throws the kOutOfMemory exception for every pzObjectList instantiation, so the
 * template can raise it without including the error headers itself.
 */
#include "elements/objects/pzObjectList.h"

#include "errors/pzErrorConstants.h"
#include "errors/pzExceptionRuntime.h"

namespace Trelvin {

namespace pzObjectListDetail {

void throwOutOfMemory(const char* op, const char* file, std::uint32_t line, std::uint64_t info)
{
    throw pzExceptionRuntime(pzErrorConstants::kOutOfMemory, line, op, file,
                             pzElementIndex::detail(static_cast<std::int64_t>(info)));
}

} // namespace pzObjectListDetail

} // namespace Trelvin
