#pragma once

namespace vantoria {

// Has the C library hand large blocks back to the system when they are freed. Left to itself it keeps them, and the
// lands of past battles come to some 30 MB that nothing uses.
void KeepHeapSmall();
// The same for the gaps that small blocks have left. It takes a few milliseconds, so it is for between scenes.
void ReturnFreedMemory();

}  // namespace vantoria
