/*
 * Implements the interfaces through which the model reaches the user, the engine library and the
 * debugger. Prompts become message boxes, limits become calls to the engine, and project events
 * become updates of commands and time plots. The prompter and the limits are handed out as
 * references to single objects, while the observer takes effect between ConnectModel and
 * DisconnectModel.
 */
#include "shell/objects/model_link.h"

#include "analyzers/time_plot.h"
#include "debug/controller.h"
#include "model/records/project.h"
#include "platform/win/module.h"
#include "shell/objects/undo_command.h"
#include "shell/services/addon.h"
#include "shell/services/app.h"
#include "shell/services/engine.h"
#include "shell/services/preferences.h"

namespace qv {
namespace {

class MessageBoxPrompter final : public Prompter {
public:
    bool Show(const Prompt& prompt) override {
        // The enumerators are used as indexes, so both tables must keep the order of PromptIcon
        // and PromptButtons.
        constexpr UINT kIcons[] = {MB_ICONWARNING, MB_ICONQUESTION, MB_ICONINFORMATION, MB_ICONERROR};
        constexpr UINT kButtons[] = {MB_OK, MB_YESNO, MB_OKCANCEL};
        const UINT style = kIcons[static_cast<int>(prompt.icon)] | kButtons[static_cast<int>(prompt.buttons)];
        // The frame, or the dialog from which the operation was started.
        const HWND owner = GetActiveWindow() ? GetActiveWindow() : GetLastActivePopup(AppFrame());
        const int answer = UtMessageBoxId(owner, style, prompt.caption, prompt.text, prompt.arguments);
        // No, Cancel and a box that could not be shown all count as a refusal.
        return answer == IDOK || answer == IDYES;
    }

    bool WantsConfirmations() const override { return PrefGet(PREF_CONFIRM) != 0; }
    bool HidesTermLists() const override { return PrefGet(PREF_TERMLISTBOX) == 0; }
};

class BoundLimits final : public EngineLimits {
public:
    int Restriction(uint32_t code) const override { return LOWORD(Engine().TSGetSysRestriction(code)); }
    unsigned AllowedMethods(bool forInputs) const override { return Engine().TSGetFuzzification(forInputs); }

    // The engine gets the address of the local copy and may adjust it there; the caller's own
    // value stays as it is.
    double QuantiseDos(double dos) const override {
        Engine().TSCheckDoS(&dos);
        return dos;
    }

    // The engine's value counts only when it reports CHECK_CORRECTED. After any other result the
    // caller gets back exactly the number it passed in, whatever stands in the local copy.
    double QuantisePar(AggrOperator op, double par) const override {
        double checked = par;
        return Engine().TSCheckAggrComp(OPCLASS_AGGREGATION, op, &checked) == CHECK_CORRECTED ? checked : par;
    }

    // The export reads none of its arguments.
    bool AcceptsShape(TermShape shape, std::span<const TermPoint> points) const override {
        return Engine().TSCheckShape(0, shape.kind, 0, 0, static_cast<int>(points.size()), 0) != CHECK_NOT_APPLICABLE;
    }

    int ShapePeak(std::span<const TermPoint> points) const override {
        return Engine().TSGetShapePeak(static_cast<int>(points.size()), points.data());
    }

    // A result of 0.0 also stands for a failed computation, so callers cannot use it as a step
    // unchecked.
    double MinGrid(double min, double max, uint16_t minCode, uint16_t maxCode) const override {
        double step = 0.0;
        return Engine().TSComputeMinGrid(min, max, minCode, maxCode, &step) ? step : 0.0;
    }

    bool IsDebugging() const override { return DbgIsRunning(); }
    bool IsAddonLoaded() const override { return Addon() != nullptr; }
};

// Keeps commands and time plots in step with the project.
class CommandFollower final : public ProjectObserver {
    void OnUndoChanged() override { UndoUpdateUi(); }

    void OnInterfaceAdded(LingVar& variable) override { InterfacesChanged(variable.project); }
    void OnInterfaceRemoved(LingVar& variable) override { InterfacesChanged(variable.project); }
    // The changes arrive as bits that may be combined, hence the mask. A change without
    // kLvInterface leaves the commands alone.
    void OnVariableChanged(LingVar& variable, unsigned changes) override {
        if (changes & kLvInterface)
            InterfacesChanged(variable.project);
    }

    void OnRuleBlockAdded(RuleBlock& block) override { BlocksChanged(block.project); }
    void OnRuleBlockRemoved(RuleBlock& block) override { BlocksChanged(block.project); }

    void OnRulesShifted(RuleBlock& block, int index, RuleShift shift) override {
        TplotShiftRuleIndexes(block, index, shift);
    }
    void OnRulesSorted(RuleBlock& block, std::span<const int> newIndexByOld) override {
        TplotRemapRules(block, newIndexByOld);
    }

    // Reports true only if there is at least one input and one output; two inputs without an
    // output give false. While the debugger runs, nothing is reported.
    static void InterfacesChanged(const Project& project) {
        if (!DbgIsRunning())
            DbgUpdateModeCommands(DbgProjectChange::Interfaces,
                                  !project.inputs().empty() && !project.outputs().empty());
    }

    static void BlocksChanged(const Project& project) {
        DbgUpdateModeCommands(DbgProjectChange::RuleBlocks, !project.evaluationOrder().empty());
    }
};

// Connecting and disconnecting must name the same observer, so there is one object, and it lives
// as long as the program.
CommandFollower commandFollower;

}  // namespace

Prompter& UserPrompter() {
    static MessageBoxPrompter prompter;
    return prompter;
}

const EngineLimits& ExecuterLimits() {
    static const BoundLimits limits;
    return limits;
}

void ConnectModel(Project& project) {
    project.Subscribe(commandFollower);
}

void DisconnectModel(Project& project) {
    project.Unsubscribe(commandFollower);
}

}  // namespace qv
