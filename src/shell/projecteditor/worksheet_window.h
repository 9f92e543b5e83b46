// The worksheet: it keeps one window for each object of the project, knows which of them is current, and draws the
// lines between them.
#pragma once

#include <unordered_map>

#include "model/records/project.h"
#include "platform/win/window.h"
#include "shell/projecteditor/logic/connections.h"
#include "shell/projecteditor/logic/sheet_geometry.h"
#include "shell/projecteditor/object_window.h"
#include "shell/projecteditor/worksheet_bus.h"

namespace qv {

class Worksheet : public Window, private ProjectObserver {
public:
    Worksheet();

    // There is one worksheet, from the frame's creation to its destruction; null outside that time.
    static Worksheet* Get();

    // `record` is a variable, a rule block or a remark. It is only compared, so any address may be asked for.
    ObjectWindow* WindowOf(const void* record) const;
    ObjectWindow* WindowOf(ProjectObject object) const;

    // The object that commands act on; null only on an empty worksheet.
    ObjectWindow* current() const { return current_; }
    void SetCurrent(ObjectWindow& object) { current_ = &object; }
    // Makes the object current, gives it the focus and brings it to the top.
    void WsSelectObject(ObjectWindow& object);

    // Stores the position that puts the object at that point of the worksheet.
    void MoveObject(ProjectObject object, POINT place) const;

    // Shrinks the drawing toward its present corner by the zoom preference.
    void ApplyZoom();

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT OnCreate();
    LRESULT OnDestroy();
    LRESULT OnSetFocus();
    LRESULT OnSelectObject(HWND object);
    LRESULT WsDrawConnections();
    POINT ConnectorPoint(const ConnectionEnd& end, RbSide side) const;

    void OnInterfaceAdded(LingVar& variable) override { Add({.variable = &variable}); }
    void OnInterfaceRemoved(LingVar& variable) override { Remove({.variable = &variable}); }
    void OnVariableChanged(LingVar& variable, unsigned changes) override;
    void OnRuleBlockAdded(RuleBlock& block) override { Add({.block = &block}); }
    void OnRuleBlockRemoved(RuleBlock& block) override { Remove({.block = &block}); }
    void OnRuleBlockChanged(RuleBlock& block, unsigned changes) override;
    void OnRemarkAdded(Remark& remark) override { Add({.remark = &remark}); }
    void OnRemarkRemoved(Remark& remark) override { Remove({.remark = &remark}); }
    void OnRemarkChanged(Remark& remark) override { Refresh({.remark = &remark}); }
    void OnCleared() override { ApplyZoom(); }
    void OnLoaded(bool imported) override;

    void Add(ProjectObject object);
    void Remove(ProjectObject object);
    void Refresh(ProjectObject object);
    // Without taking the focus from another window.
    void MakeCurrent(ObjectWindow* object);
    ObjectWindow* After(ProjectObject object) const;
    SheetZoom zoom() const;

    Project& project_;
    WorksheetBus bus_;
    std::unordered_map<const void*, ObjectWindow*> windows_;  // by record
    ObjectWindow* current_ = nullptr;
    SheetPoint zoomOrigin_{kSheetCentre, kSheetCentre};
};

}  // namespace qv
