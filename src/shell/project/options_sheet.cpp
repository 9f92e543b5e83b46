/*
 * Shows a property sheet whose pages share one draft of the project's options, and takes the draft
 * over when the sheet ends with OK. A click on a check box goes into the draft through a member
 * pointer. A number field is read when its edit notification arrives, and the code and timing
 * pages check their fields again on leaving. Apply then decides how the project is marked as
 * modified, copies the draft and publishes it.
 */
#include "shell/project/options_sheet.h"

#include <algorithm>
#include <limits>
#include <span>

#include "base/numbers.h"
#include "debug/policy.h"
#include "model/project/option_rules.h"
#include "model/records/project.h"
#include "model/records/variable_list.h"
#include "platform/win/controls.h"
#include "platform/win/module.h"
#include "platform/win/property_sheet.h"
#include "resources/ids/project_file.h"
#include "shell/project/shell_options.h"
#include "shell/services/app.h"
#include "shell/services/channel.h"
#include "shell/services/engine.h"

namespace qv {
namespace {

// Serves as the open upper limit of the timing fields, and as the request that makes the engine
// name its largest trace buffer.
constexpr uint32_t kLargestNumber = std::numeric_limits<uint32_t>::max();
// Ten characters hold 4294967295, the largest uint32_t, but also 9999999999, so a field can still
// contain a number too large for its member.
constexpr size_t kNumberLength = 10;
// Position of the timing page in the list that ShellOptShowSheet builds; the two must change
// together.
constexpr int kTimingPage = 2;

// Ties a check box to an option, so that OptionsPage can show and store it without code in the
// page itself.
struct Switch {
    int control;
    int32_t ShellOptions::*field;
};

// Both bounds are themselves allowed. The replacement for a number above the range is separate
// because the trace size falls back to its highest value, but the timing fields to their lowest.
struct IntegerField {
    int control;
    uint32_t lowest;
    uint32_t highest;
    UINT rangeMessage;
    uint32_t whenTooHigh;
};

// All pages edit one draft, which becomes the project's options on OK.
class OptionsPage : public PropertyPage {
public:
    OptionsPage(const char* templateName, int helpContext, ShellOptions& draft, std::span<const Switch> switches = {})
        : PropertyPage(templateName, helpContext), draft_(draft), switches_(switches) {}

protected:
    virtual void OnClick(int /*control*/) {}
    // Returns whether the field held a value that is allowed.
    virtual bool TakeField(int /*control*/) { return true; }

    void ShowSwitches() const {
        for (const Switch& option : switches_)
            SetChecked(option.control, draft_.*option.field);
    }

    void EnableAll(std::initializer_list<int> controls, bool enabled) const {
        for (const int control : controls)
            Enable(control, enabled);
    }

    void InitNumberField(int control, uint32_t value) const {
        LimitText(control, kNumberLength);
        UtSubclassEditNotify(Item(control));
        UtSubclassEdit(Item(control), EDITF_INTEGER);
        SetText(control, std::to_string(value));
    }

    // Stores the field's value. One that is out of range is reported and replaced by a bound; the result is then false.
    bool ShellOptCheckField(const IntegerField& field, uint32_t& value) const {
        // The box takes the focus, which must not have the field reported again.
        ClearEditModified(Item(field.control));
        // A double holds every uint32_t exactly and also larger input, so 9999999999 fails the
        // comparison below instead of wrapping round to a small number. Text without a number
        // counts as 0.
        const double typed = ParseLeadingReal(Text(field.control)).value_or(0);
        if (typed >= field.lowest && typed <= field.highest) {
            value = static_cast<uint32_t>(typed);
            return true;
        }
        ShowError(window(), field.rangeMessage, {field.lowest, field.highest});
        // With bounds 100 and 8000 and 8000 as the replacement, a typed 50 becomes 100 and a typed
        // 9000 becomes 8000. The value is stored even though the result is false.
        value = typed < field.lowest ? field.lowest : field.whenTooHigh;
        SetText(field.control, std::to_string(value));
        return false;
    }

    // Shared by reference, so a base type picked on one page already counts when another page
    // works out its trace size limits.
    ShellOptions& draft_;

private:
    bool OnCommand(int id, int notification) final {
        if (notification != BN_CLICKED)
            return false;
        // The switch is stored before OnClick runs, so the pages' handlers see the new state in
        // the draft.
        if (const auto option = std::ranges::find(switches_, id, &Switch::control); option != switches_.end())
            draft_.*option->field = IsChecked(id);
        OnClick(id);
        return true;
    }

    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM) final {
        if (message != WMU_EDITCHANGED)
            return std::nullopt;
        // The result can be dropped here because a bad value has already been replaced in both
        // field and draft; OnLeave is where it counts.
        TakeField(static_cast<int>(wParam));
        return 0;
    }

    std::span<const Switch> switches_;
};

// Its controls are locked while the debugger runs, whereas the code page goes by whether offline
// operation is allowed.
class GlobalPage : public OptionsPage {
public:
    explicit GlobalPage(ShellOptions& draft) : OptionsPage("OPT_GLOBAL", HELP_OPTIONS_GLOBAL, draft, kSwitches) {}

private:
    static constexpr Switch kSwitches[] = {
        {IDC_OPT_FAST_CMBF, &ShellOptions::fastCmbf},
        {IDC_OPT_FAST_COA, &ShellOptions::fastCoa},
    };
    static constexpr std::pair<int, BaseType> kBaseTypes[] = {
        {IDC_OPT_8_BIT, BTYPE_8_BIT},
        {IDC_OPT_16_BIT, BTYPE_16_BIT},
        {IDC_OPT_DOUBLE, BTYPE_DOUBLE},
    };

    bool OnInit() override {
        const bool editable = !DbgIsRunning();
        ShowSwitches();
        EnableAll({IDC_OPT_BTYPE_GROUP, IDC_OPT_FAST_GROUP, IDC_OPT_FAST_CMBF, IDC_OPT_FAST_COA}, editable);
        for (const auto& [control, type] : kBaseTypes) {
            SetChecked(control, type == draft_.baseType);
            // A base type outside the project's limits cannot be picked, but it still shows as
            // checked if the draft holds it.
            Enable(control, editable && ShellOptSupportsBtype(AppProject().limits(), type));
        }
        return true;
    }

    void OnClick(int) override {
        // Reads the buttons themselves, so a click on any control of the page is harmless: the
        // draft gets the type that is checked, and keeps its own if none is.
        for (const auto& [control, type] : kBaseTypes) {
            if (IsChecked(control))
                draft_.baseType = type;
        }
    }
};

class CodePage : public OptionsPage {
public:
    explicit CodePage(ShellOptions& draft) : OptionsPage("OPT_CODE", HELP_OPTIONS_CODE, draft, kSwitches) {}

private:
    static constexpr Switch kSwitches[] = {
        {IDC_OPT_PUBLIC_IO, &ShellOptions::publicIo},       {IDC_OPT_ONLINE_CODE, &ShellOptions::onlineCode},
        {IDC_OPT_FILE_CODE, &ShellOptions::fileCode},       {IDC_OPT_COMMENTS, &ShellOptions::comments},
        {IDC_OPT_QVL_BUFFER, &ShellOptions::qvlBuffer},     {IDC_OPT_PASSWORD, &ShellOptions::password},
        {IDC_OPT_TRACE_BUFFER, &ShellOptions::traceBuffer},
    };

    bool OnInit() override {
        EnableAll({IDC_OPT_CTYPE_GROUP, IDC_OPT_ANSI, IDC_OPT_KR, IDC_OPT_CODE_GROUP, IDC_OPT_PUBLIC_IO,
                   IDC_OPT_FILE_CODE, IDC_OPT_COMMENTS},
                  editable_);
        // The online code is also locked as long as the variable list reports the method
        // ITFC_IN_LUT.
        Enable(IDC_OPT_ONLINE_CODE, editable_ && !LvListHasMethod(AppProject(), ITFC_IN_LUT));
        SetChecked(IDC_OPT_ANSI, draft_.cType == CTYPE_ANSI);
        SetChecked(IDC_OPT_KR, draft_.cType == CTYPE_KR);
        InitNumberField(IDC_OPT_TRACE_SIZE, draft_.traceBufferSize);
        return true;
    }

    // Repeated on each activation, since the sample count is worked out from the whole draft,
    // which other pages can change in the meantime.
    void OnActivate() override {
        ShellOptEnableCodeItems();
        ShellOptShowTraceSize();
    }

    void OnClick(int control) override {
        if (control == IDC_OPT_ANSI || control == IDC_OPT_KR)
            draft_.cType = IsChecked(IDC_OPT_KR) ? CTYPE_KR : CTYPE_ANSI;
        ShellOptEnableCodeItems();
    }

    bool OnLeave() override {
        // Until the page is left, the draft keeps these three options even with the online code
        // off, which lets the boxes come back. Here they are really cleared, and a cleared trace
        // buffer also spares its size the check.
        if (!draft_.onlineCode)
            draft_.password = draft_.qvlBuffer = draft_.traceBuffer = 0;
        return !draft_.traceBuffer || TakeField(IDC_OPT_TRACE_SIZE);
    }

    // The engine gives the limits itself: fitting 0 yields the lowest size it accepts, and fitting
    // the largest number yields the highest. Both depend on the draft's base type and the number
    // of I/O values, so they are asked for anew each time.
    bool TakeField(int control) override {
        const auto fitted = [this](uint32_t size) {
            return Engine().TSCheckTraceBufferSize(0, size, nullptr, draft_.baseType,
                                                   LvListCountIoValues(AppProject()));
        };
        const uint32_t highest = fitted(kLargestNumber);
        const bool valid =
            ShellOptCheckField({control, fitted(0), highest, IDS_TRACE_SIZE_RANGE, highest}, draft_.traceBufferSize);
        ShellOptShowTraceSize();
        return valid;
    }

    // The options of the online code show as off while it is off, but come back with it.
    void ShellOptEnableCodeItems() const {
        // Must come first: it restores the boxes from the draft, and the loop then unticks the
        // three dependent ones if the online code is off. Without it, IsChecked would read boxes
        // unticked by an earlier call, and they would stay off.
        ShowSwitches();
        for (const int control : {IDC_OPT_QVL_BUFFER, IDC_OPT_PASSWORD, IDC_OPT_TRACE_BUFFER})
            SetChecked(control, draft_.onlineCode && IsChecked(control));
        const bool online = editable_ && draft_.onlineCode;
        EnableAll({IDC_OPT_ONLINE_GROUP, IDC_OPT_QVL_BUFFER, IDC_OPT_PASSWORD, IDC_OPT_TRACE_BUFFER}, online);
        EnableAll({IDC_OPT_TRACE_LABEL, IDC_OPT_TRACE_SIZE, IDC_OPT_TRACE_RESULT}, online && draft_.traceBuffer);
    }

    void ShellOptShowTraceSize() const {
        std::string text = UtLoadString(IDS_TRACE_BYTES);
        if (LvListCountIoValues(AppProject()) != 0)
            text += Format("  =  %u %s", ShellOptCountTraceSteps(draft_), UtLoadString(IDS_TRACE_SAMPLES).c_str());
        SetText(IDC_OPT_TRACE_RESULT, text);
    }

    // Asked once, when the page object is made, and then kept for as long as the sheet exists.
    const bool editable_ = DbgIsOperationAllowed(DBGOP_OFFLINE);
};

// Nothing on this page is ever disabled, so it remains usable when offline operation is not
// allowed; the sheet then starts here.
class TimingPage : public OptionsPage {
public:
    explicit TimingPage(ShellOptions& draft) : OptionsPage("OPT_TIMING", HELP_OPTIONS_TIMING, draft) {}

private:
    bool OnInit() override {
        InitNumberField(IDC_OPT_REFRESH, draft_.refreshTimeMs);
        InitNumberField(IDC_OPT_TIMEOUT, draft_.timeoutTicks * kTimeoutTickMs);
        return true;
    }

    // The timeout is not checked until the refresh time is valid, so at most one error box appears
    // per attempt.
    bool OnLeave() override { return TakeField(IDC_OPT_REFRESH) && TakeField(IDC_OPT_TIMEOUT); }

    bool TakeField(int control) override {
        const EngineLimits& limits = AppProject().limits();
        if (control == IDC_OPT_REFRESH) {
            const uint32_t lowest = limits.Restriction(RESTR_MINREFRESH);
            return ShellOptCheckField({control, lowest, kLargestNumber, IDS_REFRESH_RANGE, lowest},
                                      draft_.refreshTimeMs);
        }
        const uint32_t lowest = limits.Restriction(RESTR_MINTIMEOUT) * kTimeoutTickMs;
        uint32_t timeoutMs = 0;
        const bool valid = ShellOptCheckField({control, lowest, kLargestNumber, IDS_TIMEOUT_RANGE, lowest}, timeoutMs);
        // The division drops a partial tick. With a tick of 10 ms, 125 would be stored as 12 ticks
        // and show as 120 next time. The lowest value is a whole number of ticks, so rounding
        // cannot go below it.
        draft_.timeoutTicks = timeoutMs / kTimeoutTickMs;
        return valid;
    }
};

void Apply(const ShellOptions& draft) {
    ShellOptions& options = AppProject().options;
    if (draft == options)
        return;
    // Compared before anything is copied, as the old values are gone afterwards.
    const bool codesChanged = draft.baseType != options.baseType || draft.fastCmbf != options.fastCmbf;

    // The timing is no part of what runs on a target, so a change of it alone keeps the project's time stamp.
    options.refreshTimeMs = draft.refreshTimeMs;
    options.timeoutTicks = draft.timeoutTicks;
    // The timing fields are equal by now, so a remaining difference lies in another option and
    // counts as an edit. If only the refresh time went from 100 to 200, the second branch applies,
    // and it marks the project only where timing is allowed.
    if (options != draft)
        AppSetModified(Modified::ByEdit);
    else if (ShellOptIsTimingAllowed())
        AppSetModified(Modified::ByLoading);

    options = draft;
    // Gets the flag but not the draft, so the project's options have to be complete before this
    // call.
    ShellOptPublish(codesChanged);
}

}  // namespace

bool ShellOptShowSheet(HWND parent) {
    // Declared before the pages, which refer to it, and therefore destroyed after them. Cancelling
    // simply drops it.
    ShellOptions draft = AppProject().options;
    GlobalPage global(draft);
    CodePage code(draft);
    TimingPage timing(draft);
    const std::vector<PropertyPage*> pages{&global, &code, &timing};
    const int startPage = DbgIsOperationAllowed(DBGOP_OFFLINE) ? 0 : kTimingPage;
    if (!RunPropertySheet(parent, UtLoadString(IDS_OPTIONS_SHEET_TITLE), pages, startPage))
        return false;
    Apply(draft);
    return true;
}

}  // namespace qv
