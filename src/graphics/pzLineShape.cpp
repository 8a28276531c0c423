/*
 * Keeps the settings of a line shape and fills them from the defaults, from another shape or from
 * a script call. Filling by set or assign replaces every setting, so nothing of the former shape
 * remains. The outdent values travel with their flags: the setters raise a flag, set copies both,
 * and setDefaults lowers both.
 */
#include "graphics/pzLineShape.h"

#include "base/pzLogFile.h"
#include "script/pzAssign.h"

pzLineShape::pzLineShape() : className(kClassName) {}

pzLineShape::pzLineShape(std::int16_t newType) : className(kClassName), type(newType) {}

// The member initialisers have already run here, and during construction the virtual call reaches
// this class's own set, not an override in a derived class.
pzLineShape::pzLineShape(const pzLineShape* other) : className(kClassName) { set(other); }

pzLineShape::pzLineShape(pzAssign* call) : className(kClassName) { assign(call); }

pzLineShape::~pzLineShape() = default;

void pzLineShape::setDefaults()
{
    type = kDefaultType;
    hasUserDefinedStartOutdent = false;
    hasUserDefinedEndOutdent = false;
    startOutdentFactor = kDefaultStartOutdentFactor;
    endOutdentFactor = kDefaultEndOutdentFactor;
    shiftFactor = kDefaultShiftFactor;
    lengthFactor = kDefaultLengthFactor;
    tensionFactor = kDefaultTensionFactor;
}

void pzLineShape::set(const pzLineShape* other)
{
    // A null source resets the shape, so the pointer constructor also accepts null.
    if (other == nullptr) {
        setDefaults();
        return;
    }
    type = other->type;
    hasUserDefinedStartOutdent = other->hasUserDefinedStartOutdent;
    hasUserDefinedEndOutdent = other->hasUserDefinedEndOutdent;
    startOutdentFactor = other->startOutdentFactor;
    endOutdentFactor = other->endOutdentFactor;
    shiftFactor = other->shiftFactor;
    lengthFactor = other->lengthFactor;
    tensionFactor = other->tensionFactor;
}

void pzLineShape::setStartOutdentFactor(float value)
{
    startOutdentFactor = value;
    hasUserDefinedStartOutdent = true;
}

void pzLineShape::setEndOutdentFactor(float value)
{
    endOutdentFactor = value;
    hasUserDefinedEndOutdent = true;
}

void pzLineShape::assign(pzAssign* call)
{
    // Defaults go in first, so a null call, an empty argument or a short list still leaves a
    // complete shape.
    setDefaults();
    if (call == nullptr)
        return;
    const std::int32_t at = call->getArgumentOffset();
    const std::int32_t n = call->getNumOfItems(at);
    if (n == 0)
        return;
    type = call->getNthShort(at, 0);
    const auto item = [call, at](std::int32_t k) { return call->getNthFloat(at, k); };
    // The type in item 0 decides what later items mean. Items 1, 0.2, 0.3 give a jump with
    // outdents 0.2 and 0.3, both flagged, while shift stays 0.5 and length 1. A step ignores item
    // 4, and a smooth line reads item 1 as its tension.
    if (type == kJump || type == kStep) {
        if (n > 1)
            setStartOutdentFactor(item(1));
        if (n > 2)
            setEndOutdentFactor(item(2));
        if (n > 3)
            shiftFactor = item(3);
        if (type == kJump && n > 4)
            lengthFactor = item(4);
    } else if (type == kSmooth && n > 1) {
        tensionFactor = item(1);
    }
}

void pzLineShape::dump(std::int16_t level, const std::wstring& path) const
{
    if (level == 0)
        return;
    const std::wstring newPath = pzLogFile::getNewPath(path, "pzLineShape");
    pzLogFile::writeClassHeader(newPath, L"");
    pzLogFile::write(L"short type: ", type);
    pzLogFile::write(L"bool hasUserDefinedStartOutdent,hasUserDefinedEndOutdent: ", hasUserDefinedStartOutdent,
                     hasUserDefinedEndOutdent);
    pzLogFile::write(L"float startOutdent,endOutdent,shift,length: ", startOutdentFactor, endOutdentFactor,
                     shiftFactor, lengthFactor);
    pzLogFile::write(L"float tensionFactor: ", tensionFactor);
}
