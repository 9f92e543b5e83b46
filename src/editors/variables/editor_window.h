#pragma once

#include <memory>

#include "editors/variables/editor_dialog.h"
#include "engine/api/bus_messages.h"
#include "model/records/observer.h"
#include "platform/win/dialog_host.h"

namespace qv {

// The MDI child in which the terms of one variable are edited. It follows the project and the debug bus.
class VariableEditor : public DialogHost, private ProjectObserver {
public:
    struct Params {
        LingVar* variable;
    };
    explicit VariableEditor(const Params& params);

    // The variable's editor, or null.
    static VariableEditor* Of(const LingVar& variable);
    static SIZE MinimumSize(const LingVar& variable);

    EditorDialog& dialog() { return dialog_; }

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    HWND FirstControl() const override;
    void OnVariableChanged(LingVar& variable, unsigned changes) override;
    void OnVariableRemoved(LingVar& variable) override;

    void Open();
    void Close();
    bool OnCommand(int command);
    void ToggleTermList();
    bool OnBusMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void RequestTermCentres() const;
    void TakeTermCentres(const TermValuesRecord& centres);

    // Shared, because a handler that waits in a dialog may outlast the variable's removal from the project.
    const std::shared_ptr<LingVar> variable_;
    EditorDialog dialog_;
};

}  // namespace qv
