// The remote-control DDE server, through which another program drives this one.
#pragma once

namespace qv {

bool RcuInitServer();
void RcuUninitServer();

// Ends the conversation with a connected client, if there is one.
void RcuDisconnectClient();

// The kernel asks the user about an engine index that it does not hold, which under remote control would keep the
// client's transaction waiting for the answer. These ask the kernel without a box.
bool RcuIsInterfaceIndex(int engineIndex);  // an input or an output
bool RcuIsKernelIndex(int engineIndex);     // any variable of the loaded kernel

}  // namespace qv
