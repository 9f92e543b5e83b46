// The project information sheet: title, author, dates, the model's size and the comment.
#pragma once

#include <windows.h>

#include <string>

namespace qv {

// True when the user closed the sheet with OK.
bool PrjShowInfoSheet(HWND parent);

// Date the current project today.
void PrjSetCreatedToday();
void PrjSetLastChangeToday();

// The creation date as the user's settings show it.
std::string PrjFormatCreated();

}  // namespace qv
