#pragma once
// Code built for the wider vector units (the toolkit's painting, for one) may leave the upper
// halves of the vector registers in use when it returns. Plain SSE code, which the pixel loops
// are built as, then runs several times slower on such a thread until they are cleared.

namespace platform {

// Clears the upper halves of the vector registers where the machine has them; nothing on a
// machine without them. Cheap: call it whenever control comes back from the toolkit into a
// pixel loop.
void clearUpperVectorState();

}  // namespace platform
