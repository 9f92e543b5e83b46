/*
 * Shorthand calls fill a Prompt with matching caption, icon and buttons and hand it to the virtual
 * Show; the plain boxes drop its answer, while Ask returns it.
 */
#include "model/records/prompter.h"

#include "resources/ids/common.h"

namespace qv {

void Prompter::Warn(int text, FormatArguments arguments) {
    Show({MBCAP_WARNING, text, PromptIcon::Warning, PromptButtons::Ok, std::move(arguments)});
}

void Prompter::Inform(int text, FormatArguments arguments) {
    Show({MBCAP_INFORMATION, text, PromptIcon::Information, PromptButtons::Ok, std::move(arguments)});
}

void Prompter::Error(int text, FormatArguments arguments) {
    Show({MBCAP_ERROR, text, PromptIcon::Error, PromptButtons::Ok, std::move(arguments)});
}

bool Prompter::Ask(int text, FormatArguments arguments) {
    return Show({MBCAP_QUESTION, text, PromptIcon::Question, PromptButtons::YesNo, std::move(arguments)});
}

bool Prompter::Confirm(int text, FormatArguments arguments) {
    // The short circuit lets the action go ahead without a question when confirmations are off.
    return !WantsConfirmations() || Ask(text, std::move(arguments));
}

}  // namespace qv
