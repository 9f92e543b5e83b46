// How the model speaks to the user: boxes and questions by string id.
#pragma once

#include "base/text.h"

namespace qv {

enum class PromptIcon { Warning, Question, Information, Error };
enum class PromptButtons { Ok, YesNo, OkCancel };

struct Prompt {
    int caption = 0;  // string id; 0 for none
    int text = 0;     // string id of a printf format
    PromptIcon icon = PromptIcon::Warning;
    PromptButtons buttons = PromptButtons::Ok;
    FormatArguments arguments;
};

class Prompter {
public:
    // Returns whether the answer was Yes or OK.
    virtual bool Show(const Prompt& prompt) = 0;

    // The user's preferences, as far as the model needs them.
    virtual bool WantsConfirmations() const = 0;
    virtual bool HidesTermLists() const { return false; }

    void Warn(int text, FormatArguments arguments = {});
    void Inform(int text, FormatArguments arguments = {});
    void Error(int text, FormatArguments arguments = {});
    bool Ask(int text, FormatArguments arguments = {});
    // Ask, for a user who wants confirmations; else true.
    bool Confirm(int text, FormatArguments arguments = {});

protected:
    ~Prompter() = default;
};

}  // namespace qv
