/*
 * Runs the grammar over a project file and supplies the steps its blocks share: project start and
 * end, errors, comments and positions. QvlParse builds the parser state, runs the grammar, closes
 * blocks and variables, notifies the observers and hands out the result. importMode links the
 * steps: BeginProject turns it on, the shell name in the header sets it anew, and Position and
 * EndProject act on it.
 */
#include "model/qvl/parser.h"

#include "model/records/variable_list.h"
#include "qvl_grammar.h"
#include "resources/ids/common.h"
#include "resources/ids/project_file.h"

namespace qv {
namespace {

constexpr long long kImportPositionLimit = 15000;

}  // namespace

void QvlParser::BeginProject() {
    sawProject = true;
    importMode = true;
}

void QvlParser::EndProject() {
    if (importMode && project.options.baseType == BTYPE_DOUBLE)
        LvListAdaptToTarget(project);
}

void QvlParser::QvlParseError() {
    context.onSyntaxError();
    project.prompter().Show({.caption = MBCAP_WARNING,
                             .text = IDS_QVL_SYNTAX_ERROR,
                             .icon = PromptIcon::Information,
                             .arguments = {std::to_string(tokens.line())}});
}

void QvlParser::Recover(int messageId, Skip skip) {
    // Resynchronize runs even when there is no message to list, as the skipping is needed either
    // way.
    if (tokens.Resynchronize(skip) && messageId != 0)
        Report(messageId);
}

void QvlParser::BeginComment(int messageId) {
    comment.clear();
    commentMessage = messageId;
}

void QvlParser::QvlCollectComment(std::string_view line) {
    comment += Text(line) + "\r\n";
}

Placement QvlParser::Position(long long x, long long y) {
    if (!importMode)
        return {Saturated<int>(x), Saturated<int>(y)};
    // On import 20000 becomes 15000 and -20000 becomes -15000.
    const auto clamp = [](long long value) {
        return static_cast<int>(std::clamp(value, -kImportPositionLimit, kImportPositionLimit));
    };
    if (clamp(x) != x && clamp(y) != y)
        Report(IDS_QVL_POSITION_CLAMPED);
    return {clamp(x), clamp(y)};
}

QvlReadResult QvlParse(Project& project, std::string_view text, const QvlReadContext& context) {
    QvlParser parser(project, text, context);
    parser.result.accepted = qvlparse(parser) == 0;
    // Both EndRead calls run even if the grammar refused the text.
    parser.blocks.EndRead();
    parser.variables.EndRead();
    project.Notify(&ProjectObserver::OnInfoChanged);
    return std::move(parser.result);
}

}  // namespace qv
