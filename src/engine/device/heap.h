#pragma once

namespace vantoria {

// Sets how the C library keeps the heap. Large blocks go back to the system as soon as they are freed: left to itself
// it keeps them, and the lands of past battles come to some 30 MB that nothing uses. The rest of the heap stays as it
// grew: a frame frees much of what it allocated, and the driver's with it, and handing that back only to take it
// again on the next frame cost a drawn frame a fifth of its time in the kernel.
void KeepHeapSmall();
// Hands back the gaps that freed blocks have left. It takes a few milliseconds, so it is for between scenes.
void ReturnFreedMemory();
// Asks the system to back the heap with large pages wherever it has grown since the last call. A crowd's objects lie
// all over the heap, and in small pages the processor spends much of a frame finding where each one is. Cheap enough
// for every frame.
void BackHeapWithLargePages();

}  // namespace vantoria
