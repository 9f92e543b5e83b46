#pragma once

#include "model/records/ling_var.h"
#include "platform/win/dialog.h"

namespace qv {

// Arranges the controls of the dialog EDITLV for any size, starting from where its template puts them.
class EditorLayout {
public:
    // Call it before any control has moved.
    void Capture(const Dialog& dialog);
    // `top` is the room that the tool bar takes.
    void Arrange(const Dialog& dialog, const LingVar& variable, int top) const;

private:
    // Returns where the list has to end.
    int ArrangeEdits(const Dialog& dialog, int height) const;

    RECT list_{};
    int plotTop_ = 0;
    int margin_ = 0;  // right of the plot; the room for the degree labels is a multiple of it
};

}  // namespace qv
