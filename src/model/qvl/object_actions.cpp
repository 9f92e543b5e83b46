/*
 * Turns INTERFACE and REMARK blocks into records of the project. For an interface, Begin clears
 * the values held for the block, Create picks the variable, SetMethod acts on it at once, and End
 * hands over the text and position. While variable_ is null, the values of the block reach no
 * variable. A remark is created in Begin and its setters write straight into it, so Begin must
 * come first.
 */
#include "model/qvl/object_actions.h"

#include "base/text.h"
#include "engine/api/profile_codes.h"
#include "model/records/interface.h"
#include "model/records/variable_list.h"
#include "resources/ids/project_file.h"

namespace qv {

void InterfaceActions::Begin() {
    state_.context.onProgress(IDS_PROGRESS_INTERFACE, ++count_);
    variable_ = nullptr;
    position_ = {};
    paramStr_.clear();
    nameHidden_ = false;
}

void InterfaceActions::Create(std::string_view name, ItfcKind kind) {
    // If the block already named a variable, that one gets its values before the next takes its
    // place; on the first call End does nothing, as variable_ is null.
    End();
    variable_ = nullptr;
    if (!ItfcCanAdd(state_.project, kind))
        return;
    LingVar* variable = LvListFindByName(state_.project, state_.Name(name));
    // A variable takes one interface, so a second block for the same name is reported.
    if (!variable || variable->kind != ITFC_KIND_NONE)
        return state_.Report(IDS_QVL_NO_INTERFACE_VARIABLE);
    if (!ItfcCreate(*variable, kind))
        return;

    variable_ = variable;
    // It keeps this method if the one in the file is malformed.
    ItfcSetMethod(*variable_, ItfcCheckMethod(state_.project, kind, ITFC_METHOD_NONE));
}

bool InterfaceActions::SetMethod(char letter) {
    const auto method = static_cast<ItfcMethod>(letter);
    if (method == ITFC_OUT_HYPERCOM && !(state_.project.limits().AllowedMethods(false) & METHODBIT_HYPERCOM)) {
        state_.project.prompter().Error(IDS_QVL_HYPERCOM_REFUSED);
        state_.Report(IDS_QVL_NO_HYPERCOM);
        return false;
    }
    // A change of the fast options may have given the method unchecked; a file saved then reads back as it was.
    if (variable_ && ItfcIsFastOptionsMethod(state_.project, variable_->kind, method))
        return ItfcSetMethod(*variable_, method);
    // A refused method counts as a failure only for display or force; otherwise the method set in
    // Create stays and reading goes on.
    if (!variable_ || ItfcSetMethod(*variable_, method, true) || !IsDisplayOrForceMethod(method))
        return true;
    state_.Report(method == ITFC_OUT_FORCE ? IDS_QVL_NO_FORCE : IDS_QVL_NO_DISPLAY);
    return false;
}

void InterfaceActions::SetParamStr(std::string_view value) {
    const size_t comma = value.find(',');
    const std::string_view word = Trim(value.substr(0, comma));
    // Only the first comma separates: "HIDE,a,b" hides the name and keeps "a,b".
    if (comma == value.npos || (word != "HIDE" && word != "SHOW"))
        return state_.Report(IDS_QVL_BAD_INTERFACE);
    nameHidden_ = word == "HIDE";
    paramStr_ = state_.Text(value.substr(comma + 1));
}

void InterfaceActions::End() {
    if (!variable_)
        return;
    ItfcSetParamStr(*variable_, paramStr_, nameHidden_);
    ItfcSetPosition(*variable_, position_.x, position_.y);
}

void RemarkActions::Begin() {
    remark_ = &RemarkCreate(state_.project);
}

void RemarkActions::SetText(std::string_view text) {
    RemarkSetText(*remark_, state_.Text(text));
}

void RemarkActions::SetPosition(Placement position) {
    RemarkSetPos(*remark_, position.x, position.y);
}

void RemarkActions::SetFontSpec(const FontSpec& spec) {
    RemarkFont& font = remark_->font;
    font.height = Saturated<int16_t>(spec.height);
    font.weight = Saturated<int16_t>(spec.weight);
    font.italic = static_cast<uint8_t>(spec.italic);
    font.underline = static_cast<uint8_t>(spec.underline);
    font.strikeOut = static_cast<uint8_t>(spec.strikeOut);
    font.pitchAndFamily = static_cast<uint8_t>(spec.pitchAndFamily);
    font.charSet = static_cast<uint8_t>(spec.charSet);
}

void RemarkActions::SetFontName(std::string_view name) {
    // An empty or overlong name leaves the present face name as it is.
    if (!name.empty() && name.size() <= kMaxFaceNameLength)
        remark_->font.faceName = name;
}

void RemarkActions::End() {
    RemarkNotify(*remark_);
}

}  // namespace qv
