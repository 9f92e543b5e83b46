// One run of the parser: what the grammar's actions work with.
#pragma once

#include <string>
#include <string_view>

#include "model/qvl/header_actions.h"
#include "model/qvl/object_actions.h"
#include "model/qvl/read_state.h"
#include "model/qvl/rule_block_actions.h"
#include "model/qvl/variable_actions.h"

namespace qv {

struct QvlParser : ReadState {
    using ReadState::ReadState;

    void BeginProject();
    void EndProject();

    void QvlParseError();
    // Lists the message, unless it is 0, and skips what the error has spoilt.
    void Recover(int messageId, Skip skip);

    // `messageId` is for a syntax error inside the comment block.
    void BeginComment(int messageId);
    void QvlCollectComment(std::string_view line);

    Placement Position(long long x, long long y);

    HeaderActions header{*this};
    OptionActions options{*this};
    VariableActions variables{*this};
    InterfaceActions interfaces{*this};
    RuleBlockActions blocks{*this};
    RemarkActions remarks{*this};

    bool sawProject = false;
    std::string comment;
    int commentMessage = 0;
};

}  // namespace qv
