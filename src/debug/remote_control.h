// The remote-control DDE server, through which another program drives this one.
#pragma once

namespace qv {

bool RcuInitServer();
void RcuUninitServer();

// Ends the conversation with a connected client, if there is one.
void RcuDisconnectClient();

}  // namespace qv
