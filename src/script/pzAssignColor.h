#pragma once

class pzAssign;
class pzColorOLD;

// Sets a colour from the colour argument at the call's current argument offset: one
// 1-based palette number, three numbers (red, green, blue) or four (with alpha). A palette
// number is resolved in the user-defined colours of the call's style settings when there
// are any, else in their predefined palette. The offset is not advanced; the caller moves
// on. The colour lives below the script layer, so this bridge reads the call for it.
void pzAssignColor(pzColorOLD& color, const pzAssign& args);
