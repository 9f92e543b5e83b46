// Feeds the parser, and after a syntax error finds the place where reading can go on.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "model/qvl/lexer.h"

namespace qv {

// How much a syntax error costs.
enum class Skip {
    Item,         // Up to the next item or the end of the block.
    Rule,         // Up to the next rule or the end of the block.
    ToBlock,      // Up to the next inner block or the end of this one.
    RestOfBlock,  // Up to the end of the block.
    WholeBlock,   // The closing brace too.
};

class TokenStream {
public:
    // onUnexpected gets the line of each character that is no token, as reading passes it.
    TokenStream(std::vector<Token> tokens, std::function<void(unsigned line)> onUnexpected);

    const Token& Next();

    // The line of the token delivered last.
    unsigned line() const { return line_; }

    // Goes back to the token delivered last, which the parser refused, and skips from there. That token itself may be
    // where reading goes on, as when only a ";" was missing; false says that it has now been refused a second time.
    bool Resynchronize(Skip skip);

private:
    int Peek(std::size_t ahead = 0) const;
    void Advance();
    std::optional<int> HomeOfBlockAt(std::size_t ahead) const;
    bool EndsSkip(Skip skip) const;
    void SkipFromHere(Skip skip, bool mustMove);

    struct Stray {
        std::size_t before;  // Index of the token that follows it.
        unsigned line;
    };

    std::vector<Token> tokens_;
    std::vector<Stray> strays_;
    std::function<void(unsigned)> onUnexpected_;
    std::size_t next_ = 0;
    std::size_t nextStray_ = 0;
    std::size_t delivered_ = 0;
    std::optional<std::size_t> refused_;
    int depth_ = 0;  // Open blocks, as the parser counts them.
    int depthBefore_ = 0;
    int missingBraces_ = 0;
    Token suppliedBrace_{'}', 0, {}};
    unsigned line_ = 1;
};

}  // namespace qv
