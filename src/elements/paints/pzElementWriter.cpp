/*
 * Opens a class block on construction and closes it in finish(), so what the body writes in
 * between lands inside the block.
 */
#include "elements/paints/pzElementWriter.h"

namespace Trelvin {

// mChildPath is computed from mOut, so mOut must stay declared before it in the class.
pzElementWriter::pzElementWriter(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                 std::int32_t indentLevel, const pzString& path, const char* file)
    : mOut(target, flags, indentLevel), mTarget(target), mFlags(flags), mDepth(depth), mIndentLevel(indentLevel),
      mChildPath(mOut.getNewPath(path, file))
{
    mOut.addOpenClass(mStream, path, file);
}

// Call it once, after the body: each call appends another closing to the stream.
pzString pzElementWriter::finish()
{
    mOut.addCloseClass(mStream);
    return mStream.getString();
}

} // namespace Trelvin
