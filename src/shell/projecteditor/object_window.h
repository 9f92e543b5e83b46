// What the windows of interfaces, rule blocks and remarks have in common: the focus frame, dragging by mouse and
// keyboard, the scrolling keys and the comment popup.
#pragma once

#include <optional>
#include <string>

#include "model/records/project.h"
#include "platform/win/hover_tip.h"
#include "platform/win/window.h"
#include "shell/projecteditor/object_drag.h"

namespace qv {

class ObjectWindow : public Window {
public:
    struct Params {
        ProjectObject object;
    };

    explicit ObjectWindow(const Params& params);

    ProjectObject object() const { return object_; }
    bool dragging() const { return drag_.has_value(); }

    // Takes its size from the record and its place from the record and the zoom.
    void Refresh(POINT place);

    // Hangs the object on the mouse, with that cursor, until a click or Enter drops it.
    void BeginKeyboardDrag(const char* cursorName);

    // The height, from the window's top, at which a line arrives at an input or leaves an output.
    virtual int ConnectorY(RbSide side, int slot) const;

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    // What screen readers call the window.
    virtual std::string Name() const = 0;
    // Works out how to show the record, and returns the size of the window with its border.
    virtual SIZE Layout() = 0;
    virtual void Draw(HDC dc, const RECT& client) const = 0;
    virtual COLORREF FrameColour() const;

    virtual void OnDoubleClick() = 0;
    virtual void OnSpace();
    // Nothing for an object that never has a popup.
    virtual std::optional<std::string> Comment() const { return std::nullopt; }

    LRESULT SendCommand(int command) const;

private:
    LRESULT Paint();
    LRESULT PaintFrame();
    LRESULT OnKeyDown(WPARAM key, LPARAM flags);
    LRESULT OnKeyUp(WPARAM key, LPARAM flags);
    void Scroll(UINT bar, WORD code) const;
    LRESULT OnButtonDown(POINT mouse);
    LRESULT OnMouseMove(POINT mouse, WPARAM keys);
    LRESULT OnButtonUp(POINT mouse, WPARAM keys);
    LRESULT OnRightButtonUp(POINT mouse, WPARAM keys);
    void EndDrag();
    void Select() const;
    std::optional<std::string> CommentAt(POINT screenPoint) const;

    const ProjectObject object_;
    MouseDrag mouse_;
    std::optional<ObjectDrag> drag_;
    const char* dragCursor_;
    HoverTip tip_;
};

}  // namespace qv
