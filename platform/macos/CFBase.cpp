/*
 * Gives the object family its virtual destructor, so one release call destroys any concrete type.
 */
#include "macos/CFBase.h"

CFObject::~CFObject() = default;

void CFRelease(CFTypeRef object) {
    delete object;
}
