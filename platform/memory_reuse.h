#pragma once
// The designer's passes each take several buffers the size of the picture and give them back
// when they end. The system hands out fresh pages for each, and faulting them in costs more
// than the pass that fills them; kept by the program, they are reused by the next pass.

namespace platform {

// From now on, large blocks freed by the program stay with it for the next allocation instead
// of going back to the system. Called once, at the start of a program that renders.
void keepFreedMemory();

}  // namespace platform
