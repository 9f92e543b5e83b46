#include "editors/variables/term_dialog.h"

#include <algorithm>

#include "debug/policy.h"
#include "editors/variables/logic/term_edits.h"
#include "engine/api/profile_codes.h"
#include "model/records/interface.h"
#include "model/records/project.h"
#include "platform/win/dialog.h"
#include "platform/win/number_field.h"
#include "resources/ids/variable_editor.h"
#include "shell/services/colour_dialog.h"

namespace qv {
namespace {

constexpr char kNamelessEntry[] = "<term>";
constexpr char kEndOfList[] = "---- End Of List ----";

constexpr int kSDecimals = 2;

// Answers to WM_VKEYTOITEM.
constexpr LRESULT kKeyHandled = -2;
constexpr LRESULT kKeyNotHandled = -1;

class TermDialog : public Dialog {
public:
    explicit TermDialog(Term& term)
        : Dialog(ItfcIsNonCrisp(*term.owner) ? "TERM_FUZZY_PROP" : "TERM_PROP", HELP_TERM_PROPERTIES),
          term_(term),
          variable_(*term.owner),
          crisp_(!ItfcIsNonCrisp(variable_)),
          properties_{term.name, term.colour, term.shape, std::max(0, LvGetTermIndex(variable_, &term)), std::nullopt} {
    }

    const TermProperties& properties() const { return properties_; }

private:
    bool OnInit() override;
    bool OnCommand(int id, int notification) override;
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    void InitShape(bool debugging);
    void InitPosition(bool debugging);
    void TermPropUpdateSFields();
    void MoveTo(int position);
    void MoveAboveClickedEntry();
    LRESULT MoveByKey(WPARAM key);
    void Accept();
    void Cancel();

    Term& term_;
    LingVar& variable_;
    const bool crisp_;
    TermProperties properties_;
    NumberField sParameter_;
};

bool TermDialog::OnInit() {
    const bool debugging = DbgIsRunning();
    crisp_ ? InitShape(debugging) : InitPosition(debugging);

    LimitText(IDC_TERM_NAME, kMaxNameLength);
    UtSubclassEdit(Item(IDC_TERM_NAME), EDITF_IDENT);
    SetText(IDC_TERM_NAME, term_.name.empty() ? LvFreeTermName(variable_) : term_.name);
    Enable(IDC_TERM_NAME, !debugging);
    Focus(!debugging ? IDC_TERM_NAME : IDOK);
    return false;
}

void TermDialog::InitShape(bool debugging) {
    const TermShape shape = term_.shape;
    sParameter_.Attach(Item(IDC_TERM_SPARAM));
    const bool usable = shape.parameter >= kLeastSParameter && shape.parameter <= kMostSParameter;
    sParameter_.Show(usable ? shape.parameter : kEvenSParameter, kSDecimals);
    SetChecked(IDC_TERM_SSHAPE, shape.kind == SHAPE_S);
    SetChecked(IDC_TERM_LINEAR, shape.kind == SHAPE_LINEAR);
    SetChecked(IDC_TERM_NEGATIVE, shape.kind == SHAPE_LINEAR_NEGATIVE);

    // The running kernel cannot change a term's sign.
    const bool staysNegative = debugging && TermIsNegative(term_);
    const bool hyper = ItfcGetMethod(variable_) == ITFC_OUT_HYPERCOM &&
                       (variable_.project.limits().AllowedMethods(false) & METHODBIT_HYPERCOM);
    Enable(IDC_TERM_SSHAPE, !staysNegative);
    Enable(IDC_TERM_LINEAR, !staysNegative);
    Enable(IDC_TERM_NEGATIVE, hyper && !debugging);
}

void TermDialog::InitPosition(bool debugging) {
    LimitText(IDC_TERM_PARAM, kMaxTermParamLength);
    SetText(IDC_TERM_PARAM, term_.paramStr);
    for (const int id : {IDC_TERM_PARAMLABEL, IDC_TERM_PARAM})
        Enable(id, variable_.kind != ITFC_KIND_NONE && !debugging);

    const ItemList list = List(IDC_TERM_POSITION);
    for (const auto& other : variable_.terms)
        if (other.get() != &term_)
            list.Add(other->name);
    list.Add(kEndOfList);
    list.Insert(properties_.position, kNamelessEntry);
    Enable(IDC_TERM_POSITION, !debugging);
}

bool TermDialog::OnCommand(int id, int notification) {
    switch (id) {
    case IDOK: Accept(); break;
    case IDCANCEL: Cancel(); break;
    case IDC_TERM_COLOUR:
        properties_.colour = ColourChoose(window(), properties_.colour).value_or(properties_.colour);
        break;
    case IDC_TERM_HELP: OnHelp(); break;
    case IDC_TERM_SSHAPE:
    case IDC_TERM_LINEAR:
    case IDC_TERM_NEGATIVE: TermPropUpdateSFields(); break;
    case IDC_TERM_NAME:
    case IDC_TERM_SPARAM:
        if (notification != EN_CHANGE)
            return false;
        TermPropUpdateSFields();
        if (!crisp_)
            MoveTo(properties_.position);
        break;
    case IDC_TERM_POSITION:
        if (notification == LBN_SELCHANGE)
            MoveAboveClickedEntry();
        break;
    default: return false;
    }
    return true;
}

std::optional<LRESULT> TermDialog::OnMessage(UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_VKEYTOITEM)
        return MoveByKey(LOWORD(wParam));
    if (message != WM_CLOSE)
        return std::nullopt;
    End(IDCANCEL);
    return 0;
}

void TermDialog::TermPropUpdateSFields() {
    const bool sShaped = IsChecked(IDC_TERM_SSHAPE);
    if (sShaped && Text(IDC_TERM_SPARAM).empty())
        sParameter_.Show(kEvenSParameter);
    Enable(IDC_TERM_SPARAM, sShaped);
    Enable(IDOK, !Text(IDC_TERM_NAME).empty());
}

// The term's own entry is known by its index: its text may equal another entry's while the name is being typed.
void TermDialog::MoveTo(int position) {
    const ItemList list = List(IDC_TERM_POSITION);
    const RedrawPause pause(Item(IDC_TERM_POSITION));
    const std::string name = Text(IDC_TERM_NAME);
    list.Remove(properties_.position);
    properties_.position = std::clamp(position, 0, list.Count() - 1);
    list.Select(list.Insert(properties_.position, name.empty() ? kNamelessEntry : name));
}

void TermDialog::MoveAboveClickedEntry() {
    const int clicked = List(IDC_TERM_POSITION).Selection();
    MoveTo(clicked > properties_.position ? clicked - 1 : clicked);
}

LRESULT TermDialog::MoveByKey(WPARAM key) {
    switch (key) {
    case VK_HOME: MoveTo(0); break;
    case VK_END: MoveTo(LvGetTermCount(variable_)); break;
    case VK_LEFT:
    case VK_UP: MoveTo(properties_.position - 1); break;
    case VK_RIGHT:
    case VK_DOWN: MoveTo(properties_.position + 1); break;
    default: return kKeyNotHandled;
    }
    return kKeyHandled;
}

void TermDialog::Accept() {
    properties_.name = Text(IDC_TERM_NAME);
    if (crisp_) {
        const ShapeKind kind = IsChecked(IDC_TERM_LINEAR)     ? SHAPE_LINEAR
                               : IsChecked(IDC_TERM_NEGATIVE) ? SHAPE_LINEAR_NEGATIVE
                                                              : SHAPE_S;
        // Only an S needs a number; 0 is none that it accepts.
        properties_.shape = {kind, sParameter_.Read().value_or(kind == SHAPE_S ? 0 : term_.shape.parameter)};
    } else if (variable_.kind != ITFC_KIND_NONE) {
        properties_.paramStr = Text(IDC_TERM_PARAM);
    }
    if (TermPropValidate(term_, properties_))
        End(IDOK);
}

void TermDialog::Cancel() {
    if (term_.colour != properties_.colour) {
        term_.colour = properties_.colour;
        LvNotify(variable_, kLvTermShapes);
    }
    End(IDCANCEL);
}

}  // namespace

std::optional<TermProperties> TermPropShowDialog(HWND owner, Term& term) {
    TermDialog dialog(term);
    if (dialog.RunModal(owner) != IDOK)
        return std::nullopt;
    return dialog.properties();
}

}  // namespace qv
