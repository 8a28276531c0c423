#pragma once

#include "io/pzReadExternal.h"

#include <memory>

// The Windows reader of a picture source: the source itself when the image model made a
// Windows reader, else one made from the source's own info text and format (kept in made),
// so that a picture draws whichever branch's image model made its source.
template <class Reader>
Reader* pzWindowsReaderOf(pzReadExternal* source, std::unique_ptr<Reader>& made) {
    if (auto* reader = dynamic_cast<Reader*>(source))
        return reader;
    made = std::make_unique<Reader>();
    made->setInfo(source->pzReadExternal::getInfo());
    made->setFormatID(source->getFormatID());
    return made.get();
}
