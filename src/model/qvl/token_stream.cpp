/*
 * Delivers tokens with a running count of open blocks, and after a refused token looks for the
 * place to resume. Next records where it was, so that Resynchronize can rewind and skip from
 * there. A block found deeper than kBlockHomes allows means missing closing braces, which Next
 * then supplies before real tokens. The list must end with TOKEN_YYEOF, since skipping stops there
 * and the last token is repeated.
 */
#include "model/qvl/token_stream.h"

#include <algorithm>

#include "qvl_grammar.h"

namespace qv {
namespace {

// The number of blocks around each kind of block. It tells when a closing brace is missing, or is one too many.
struct BlockHome {
    int keyword;
    int depth;
};

constexpr BlockHome kBlockHomes[] = {
    {TOKEN_PROJECT, 0},          {TOKEN_ONLINE, 0},         {TOKEN_SHELLOPTIONS, 1}, {TOKEN_MODEL, 1},
    {TOKEN_VARIABLE_SECTION, 2}, {TOKEN_OBJECT_SECTION, 2}, {TOKEN_LVAR, 3},         {TOKEN_INTERFACE, 3},
    {TOKEN_RULEBLOCK, 3},        {TOKEN_REMARK, 3},         {TOKEN_TERM, 4},         {TOKEN_RULES, 4},
};

bool IsKeyword(int kind) {
    return kind > TOKEN_UNEXPECTED;
}

}  // namespace

TokenStream::TokenStream(std::vector<Token> tokens, std::function<void(unsigned)> onUnexpected)
    : tokens_(std::move(tokens)), onUnexpected_(std::move(onUnexpected)) {
    std::size_t kept = 0;
    for (const Token& token : tokens_) {
        if (token.kind == TOKEN_UNEXPECTED)
            strays_.push_back({kept, token.line});
        else
            tokens_[kept++] = token;
    }
    tokens_.resize(kept);
}

const Token& TokenStream::Next() {
    depthBefore_ = depth_;
    delivered_ = next_;
    // A supplied brace leaves next_ and line_ alone: it stands before the token that showed it was
    // missing.
    if (missingBraces_ > 0) {
        --missingBraces_;
        --depth_;
        return suppliedBrace_;
    }
    const Token& token = tokens_[next_];
    line_ = token.line;
    depth_ += (token.kind == '{') - (token.kind == '}');
    Advance();
    return token;
}

bool TokenStream::Resynchronize(Skip skip) {
    // A second refusal of the same token forces the skip past it, which keeps recovery from
    // looping.
    const bool again = refused_ == delivered_;
    refused_ = delivered_;
    next_ = delivered_;
    depth_ = depthBefore_;
    missingBraces_ = 0;
    SkipFromHere(skip, again);
    if (skip == Skip::WholeBlock) {
        // The parser will not see this brace, so it is taken here and the depth lowered by hand.
        if (missingBraces_ > 0)
            --missingBraces_;
        else
            Advance();
        --depth_;
    }
    return !again;
}

int TokenStream::Peek(std::size_t ahead) const {
    return tokens_[std::min(next_ + ahead, tokens_.size() - 1)].kind;
}

void TokenStream::Advance() {
    // nextStray_ never goes back, so a rewind does not report a character twice.
    for (; nextStray_ < strays_.size() && strays_[nextStray_].before <= next_; ++nextStray_)
        onUnexpected_(strays_[nextStray_].line);
    next_ = std::min(next_ + 1, tokens_.size() - 1);
}

std::optional<int> TokenStream::HomeOfBlockAt(std::size_t ahead) const {
    const auto found = std::ranges::find(kBlockHomes, Peek(ahead), &BlockHome::keyword);
    if (found == std::end(kBlockHomes) || Peek(ahead + 1) != '{')
        return std::nullopt;
    return found->depth;
}

// At depth 4, a brace followed by TERM { does not end the block, as TERM belongs at 4; one
// followed by LVAR {, at 3, does.
bool TokenStream::EndsSkip(Skip skip) const {
    // A brace does not end this block when what follows it still belongs inside.
    if (Peek() == '}')
        return depth_ > 0 && HomeOfBlockAt(1).value_or(0) < depth_;
    switch (skip) {
    case Skip::Item: return IsKeyword(Peek()) && (Peek(1) == '=' || Peek(1) == '{');
    case Skip::Rule: return Peek() == TOKEN_IF && Peek(2) == '=';
    case Skip::ToBlock: return HomeOfBlockAt(0) == depth_;
    default: return false;
    }
}

void TokenStream::SkipFromHere(Skip skip, bool mustMove) {
    for (int nested = 0; Peek() != TOKEN_YYEOF; Advance(), mustMove = false) {
        if (!mustMove) {
            if (const auto home = HomeOfBlockAt(0); home && *home < depth_) {
                // Inside a term the depth is 5; another TERM {, at home at 4, gives one missing
                // brace.
                missingBraces_ = depth_ - *home;
                return;
            }
            if (nested == 0 && EndsSkip(skip))
                return;
        }
        nested = std::max(0, nested + (Peek() == '{') - (Peek() == '}'));
    }
}

}  // namespace qv
