/*
 * Throws the exception for an index that screened() refuses, which keeps the exception headers out
 * of the templates.
 */
#include "elements/appearance/pzPlainKind.h"

#include "errors/pzErrorConstants.h"
#include "errors/pzExceptionRuntime.h"

namespace Trelvin {

void pzPlainKindIndex::throwAsOSCode(std::int32_t index, const char* operation, const char* file, std::uint32_t line)
{
    // The constructor takes the line before the operation and file, unlike this function's
    // parameters.
    throw pzExceptionRuntime(pzErrorConstants::kIndexOutOfRange, index, line, operation, file);
}

} // namespace Trelvin
