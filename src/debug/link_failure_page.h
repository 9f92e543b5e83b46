// The page that both online wizards show when the link to the target, or the serial link, has failed.
#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>

namespace qv {

// Fills the page's controls (IDC_LINKFAIL_FIRST..IDC_LINKFAIL_LAST), which the wizard has shown, and hides the note
// about the project on the target unless the target holds another project than the PC.
void LinkFailurePageSetUp(HWND dialog);

// While it is set, the page speaks of the serial link's device rather than of a target: of the values of its telegram
// that did not fit the inputs, or, with 0, of values that the inputs did not take.
void LinkFailureSetSerialFault(std::optional<std::size_t> misfitValues);

}  // namespace qv
