// The frame's side of remote control and of the conversation with the partner system.
#pragma once

#include <windows.h>

#include <optional>

namespace qv {

// Nothing for a message that belongs to neither.
std::optional<LRESULT> OnRemoteMessage(UINT message, WPARAM wParam, LPARAM lParam);

// Ends the DDE conversation with the partner system, if there is one.
void EndPartnerConversation();

// Tells a connected partner window that the program is leaving, and forgets it.
void DismissPartner();

}  // namespace qv
