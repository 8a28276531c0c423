/*
 * Throws when the object holds an error; the exception carries kOutOfMemory whatever that error
 * was, so the original cause must be read beforehand.
 */
#include "graphics/pzConstruction.h"

#include "errors/pzErrorConstants.h"
#include "errors/pzErrorOwner.h"
#include "errors/pzExceptionRuntime.h"

using Trelvin::pzErrorConstants;
using Trelvin::pzExceptionRuntime;

void pzAbandonIfError(const pzErrorOwner& object, const char* className)
{
    if (object.isError())
        throw pzExceptionRuntime(pzErrorConstants::kOutOfMemory, __LINE__, className, __FILE__);
}
