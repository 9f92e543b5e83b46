// DDE links take input values from other programs and hand output values to them.
#pragma once

#include <windows.h>
#include <ddeml.h>

#include <string>

namespace qv {

struct LingVar;
struct Term;

// Starts the client; a time-out of 0 means 3000 ms.
bool DdeInitClient(DWORD timeoutMs);
void DdeUninitClient();

constexpr int kDdeInputsPage = 0;
constexpr int kDdeOutputsPage = 1;
void DdeShowLinkSheet(HWND owner, int page);

// Connects or disconnects the active links of the debug window's inputs, outputs or both.
void DdeConnectLinks(bool inputs, bool outputs);
void DdeDisconnectLinks(bool inputs, bool outputs);

// Pokes every linked output whose value differs from the one poked last; after DdeResetPokes, every linked output.
void DdePokeChanged();
void DdeResetPokes();

// The conversation of the term's link or, without a term, of the variable's; null when it is not connected.
HCONV DdeGetLinkConv(const LingVar& variable, const Term* term);

// The link as "=server|topic!item".
std::string DdeFormatLinkText(const LingVar& variable, const Term* term);

bool DdeAnyInputLinked();

}  // namespace qv
