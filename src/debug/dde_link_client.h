// What the link sheet shares with the links' client.
#pragma once

#include <windows.h>
#include <ddeml.h>

#include <string>

namespace qv {

struct DdeLinkName;

// Each shows its error box, owned by `owner`, when it fails.
HCONV DdeConnectTo(HWND owner, const std::string& server, const std::string& topic);
bool DdeStartAdvise(HWND owner, HCONV conversation, HSZ item, const DdeLinkName& link);

// Opens a conversation of its own and, for an input, a hot link; says whether that worked, and ends both.
bool DdeTestLink(HWND owner, const DdeLinkName& link, bool advise);

// Lets the debug window and the editors decide anew whether a value may be typed.
void DdeRefreshLinkedInputs();

void DdeClearInputFlag();

}  // namespace qv
