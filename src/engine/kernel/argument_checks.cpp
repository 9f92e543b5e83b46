/*
 * Looks up variables, terms, slots and rule blocks by the numbers that a caller passes, and turns
 * a bad number into a message box plus a null, none or false answer. Interface, Output and Slot
 * build on Variable, so an unknown id is reported there once and they pass the null on without a
 * second box. Failures end in Refuse, whose constant false lets a check be written as one
 * expression.
 */
#include "engine/kernel/argument_checks.h"

#include "resources/ids/engine.h"

namespace qv {

using std::to_string;

bool ArgumentChecks::Refuse(int textId, std::vector<std::string> arguments) const {
    if (reporter_)
        reporter_->ShowBox({IDS_CAPTION_KERNEL, textId, std::move(arguments)});
    return false;
}

const KtVariable* ArgumentChecks::Variable(LvId id) const {
    const KtVariable* variable = tables_.Find(id);
    if (!variable)
        Refuse(IDS_KB_BAD_LV_ID);
    return variable;
}

const KtVariable* ArgumentChecks::VariableAt(int kernelIndex) const {
    if (kernelIndex >= 0 && kernelIndex < std::ssize(tables_.variables))
        return &tables_.variables[kernelIndex];
    Refuse(IDS_KB_BAD_INDEX, {to_string(kernelIndex)});
    return nullptr;
}

const KtVariable* ArgumentChecks::Interface(LvId id) const {
    const KtVariable* variable = Variable(id);
    if (!variable || variable->kind != ITFC_KIND_NONE)
        return variable;
    Refuse(IDS_KB_NO_INTERFACE, {variable->name});
    return nullptr;
}

const KtVariable* ArgumentChecks::Output(LvId id) const {
    const KtVariable* variable = Variable(id);
    if (!variable || variable->kind == ITFC_KIND_OUTPUT)
        return variable;
    Refuse(IDS_KB_NO_OUTPUT, {variable->name});
    return nullptr;
}

bool ArgumentChecks::Term(const KtVariable& variable, int term) const {
    // The || reaches Refuse only when the range test fails, so a valid term shows no box.
    return (term >= 0 && term < variable.terms.count()) || Refuse(IDS_KB_BAD_TERM);
}

std::optional<uint8_t> ArgumentChecks::Slot(TermRef term) const {
    const KtVariable* variable = Variable(term.lvId);
    // TermRef counts terms from 1: termNumber 3 gives index 2, and with firstSlot 10 the slot is
    // 12. Zero or less gives -1, which Term refuses.
    const int index = term.termNumber > 0 ? term.termNumber - 1 : -1;
    if (!variable || !Term(*variable, index))
        return std::nullopt;
    return static_cast<uint8_t>(variable->firstSlot + index);
}

bool ArgumentChecks::RuleBlock(int number) const {
    return (number >= 0 && number < std::ssize(tables_.ruleBlocks)) || Refuse(IDS_KB_BAD_RULE_BLOCK);
}

bool ArgumentChecks::ConditionCount(size_t count) const {
    return (count >= 1 && count <= kMaxConditions) || Refuse(IDS_KB_BAD_CONDITIONS);
}

}  // namespace qv
