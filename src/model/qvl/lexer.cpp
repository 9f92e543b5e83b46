/*
 * Cuts a project file's text into tokens in one pass from front to back, and turns number tokens
 * into values. Run alternates two steps: ReadToken takes a number, a word or a single character,
 * then ReadRawValue looks at the last few tokens to see whether they announce free text, which it
 * takes as one token before normal splitting goes on. Both move through the text with TakeTo,
 * which keeps the line count right. Tokens hold views, so the file's text must outlive them.
 */
#include "model/qvl/lexer.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <span>

#include "base/text.h"
#include "qvl_grammar.h"

namespace qv {
namespace {

// How the value behind "keyword =" is read when it is not made of tokens.
enum class RawForm {
    Exact,       // From the character after "=" to the ";".
    AfterBlank,  // The same, less one leading blank.
    Trimmed,     // To the ";" or the end of the line, without the blanks around it.
};

struct RawValue {
    int keyword;
    RawForm form;
};

constexpr RawValue kRawValues[] = {
    {TOKEN_TITLE, RawForm::Exact},       {TOKEN_DDESERVER, RawForm::Exact},    {TOKEN_DDETOPIC, RawForm::Exact},
    {TOKEN_DDEITEM, RawForm::Exact},     {TOKEN_FONTNAME, RawForm::Exact},     {TOKEN_AUTHOR, RawForm::AfterBlank},
    {TOKEN_TEXT, RawForm::AfterBlank},   {TOKEN_DATEFORMAT, RawForm::Trimmed}, {TOKEN_LASTCHANGE, RawForm::Trimmed},
    {TOKEN_CREATED, RawForm::Trimmed},   {TOKEN_SHELL, RawForm::Trimmed},      {TOKEN_BASEVAR, RawForm::Trimmed},
    {TOKEN_TIMESTAMP, RawForm::Trimmed},
};

constexpr std::string_view kPunctuation = "=;,():{}";

int KindOfNumber(std::string_view number, bool isWordToo) {
    if (number.find_first_of(".eE") == number.npos)
        return isWordToo ? TOKEN_INTEGER_OR_WORD : TOKEN_INTEGER;
    return isWordToo ? TOKEN_REAL_OR_WORD : TOKEN_REAL;
}

class Lexer {
public:
    Lexer(std::string_view text, const KeywordTable& keywords)
        : text_(text), keywords_(keywords.entries, keywords.count) {}

    std::vector<Token> Run() {
        for (SkipSpace(); position_ < text_.size(); SkipSpace()) {
            ReadToken();
            // This must follow the token directly: skipping space first would lose the leading
            // blanks that an Exact value keeps.
            ReadRawValue();
        }
        Add(TOKEN_YYEOF, {});
        return std::move(tokens_);
    }

private:
    // Gives a null character past the end, so looking ahead needs no range checks.
    char At(std::size_t index) const { return index < text_.size() ? text_[index] : '\0'; }

    template <typename Predicate>
    std::size_t RunEnd(std::size_t from, Predicate matches) const {
        while (from < text_.size() && matches(text_[from]))
            ++from;
        return from;
    }

    std::string_view TakeTo(std::size_t end) {
        // An end of npos takes the rest of the text, because substr shortens the count; searches
        // that find no ";" or ")" rely on this.
        const std::string_view taken = text_.substr(position_, end - position_);
        position_ += taken.size();
        line_ += static_cast<unsigned>(std::ranges::count(taken, '\n'));
        return taken;
    }

    // Where a call to TakeTo is the argument, it runs first, so the token carries the line on
    // which its text ends.
    void Add(int kind, std::string_view text) { tokens_.push_back({kind, line_, text}); }

    // The kind of the n-th token from the end.
    int Recent(std::size_t n) const { return n <= tokens_.size() ? tokens_[tokens_.size() - n].kind : TOKEN_YYEOF; }

    void SkipSpace() {
        TakeTo(RunEnd(position_, IsSpace));
        while (At(position_) == '/' && At(position_ + 1) == '*') {
            // A comment that is never closed swallows the rest of the text.
            const std::size_t close = text_.find("*/", position_ + 2);
            TakeTo(close == text_.npos ? text_.size() : RunEnd(close + 2, IsSpace));
        }
    }

    void ReadToken() {
        const char first = text_[position_];
        const bool startsWord =
            IsIdentifierCharacter(first) || (first == kOemInverseMarker && IsIdentifierCharacter(At(position_ + 1)));
        const std::size_t wordEnd = startsWord ? RunEnd(position_ + 1, IsIdentifierCharacter) : position_;
        const std::size_t numberEnd = NumberEnd();

        // The longer match wins, which makes "8_BIT" a word.
        if (numberEnd > position_ && numberEnd >= wordEnd) {
            const std::string_view number = TakeTo(numberEnd);
            // In "12" number and word end together, so the kind tells the grammar that the token
            // can be either.
            Add(KindOfNumber(number, numberEnd == wordEnd), number);
        } else if (startsWord) {
            const std::string_view word = TakeTo(wordEnd);
            Add(KindOfWord(word), word);
        } else {
            const bool known = kPunctuation.find(first) != kPunctuation.npos;
            // Takes one character even if it is unknown, so Run moves on with every pass.
            Add(known ? int{first} : int{TOKEN_UNEXPECTED}, TakeTo(position_ + 1));
        }
    }

    // The end of the number that starts here; the position itself when none does.
    std::size_t NumberEnd() const {
        const auto afterSign = [this](std::size_t at) { return at + (At(at) == '-' || At(at) == '+' ? 1 : 0); };
        const std::size_t start = afterSign(position_);
        if (!IsDigit(At(start)) && !(At(start) == '.' && IsDigit(At(start + 1))))
            return position_;

        std::size_t end = RunEnd(start, IsDigit);
        if (At(end) == '.')
            end = RunEnd(end + 1, IsDigit);
        // The "e" counts only with a digit behind it or behind its sign: "1.5e+3" is taken whole,
        // while "1.5e+x" stops after "1.5".
        if ((At(end) == 'e' || At(end) == 'E') && IsDigit(At(afterSign(end + 1))))
            end = RunEnd(afterSign(end + 1), IsDigit);
        return end;
    }

    int KindOfWord(std::string_view word) const {
        const auto spelling = [](const Keyword& keyword) { return std::string_view(keyword.word); };
        // The binary search needs the table sorted by spelling in character order. The match is
        // exact, so case matters.
        const auto found = std::ranges::lower_bound(keywords_, word, {}, spelling);
        return found != keywords_.end() && found->word == word ? found->token : TOKEN_WORD;
    }

    // Reads the free text, if any, that the tokens so far announce.
    void ReadRawValue() {
        switch (Recent(1)) {
        case '{':
            inRules_ = Recent(2) == TOKEN_RULES;
            if (Recent(2) == TOKEN_PAR)
                ReadCommentLine();
            break;
        case '}': inRules_ = false; break;
        case '(':
            // The ")" is left in place and becomes the next token.
            if (Recent(2) == '=' && Recent(3) == TOKEN_PARAMSTR && !inRules_)
                AddRawText(TakeTo(text_.find(')', position_)));
            break;
        case '=':
            if (!inRules_)
                ReadItemText();
            break;
        default: break;
        }
    }

    // Recent(4) is PROJECT only while NAME is the first item after the brace: the last four tokens
    // are then PROJECT, "{", NAME and "=".
    void ReadItemText() {
        // The project's name is a file name; every other name is a word.
        if (Recent(2) == TOKEN_NAME && Recent(4) == TOKEN_PROJECT)
            return ReadText(RawForm::AfterBlank);
        const auto found = std::ranges::find(kRawValues, Recent(2), &RawValue::keyword);
        if (found != std::end(kRawValues))
            ReadText(found->form);
    }

    void ReadText(RawForm form) {
        if (form == RawForm::Trimmed)
            return ReadTrimmedText();
        if (form == RawForm::AfterBlank && At(position_) == ' ')
            ++position_;
        AddRawText(TakeTo(text_.find(';', position_)));
    }

    void ReadTrimmedText() {
        SkipSpace();
        std::size_t end = position_;
        while (end < text_.size() && text_[end] != ';' && text_[end] != '\n' && text_.substr(end, 2) != "/*")
            ++end;
        while (end > position_ && IsSpace(text_[end - 1]))
            --end;
        AddRawText(TakeTo(end));
    }

    // Only the token is cut; the position is already behind the whole text, so the surplus is not
    // read as tokens.
    void AddRawText(std::string_view text) { Add(TOKEN_RAW_TEXT, text.substr(0, kMaxRawText)); }

    // Makes one token of "PAR", "{", the text and "}".
    void ReadCommentLine() {
        // PAR and "{" are the last two tokens here. The closing brace is swallowed below and makes
        // no token, and the text is not cut to kMaxRawText.
        tokens_.resize(tokens_.size() - 2);
        Add(TOKEN_COMMENT_LINE, TakeTo(text_.find('}', position_)));
        TakeTo(position_ + 1);
    }

    std::string_view text_;
    std::span<const Keyword> keywords_;
    std::vector<Token> tokens_;
    std::size_t position_ = 0;
    unsigned line_ = 1;
    bool inRules_ = false;  // There, "TITLE = low" is a condition.
};

std::string_view Digits(const Token& token) {
    // std::from_chars accepts a leading minus but no plus.
    return token.text.substr(token.text.starts_with('+') ? 1 : 0);
}

}  // namespace

std::vector<Token> QvlTokenize(std::string_view text, const KeywordTable& keywords) {
    return Lexer(text, keywords).Run();
}

// For twenty nines the conversion fails and the largest long long is returned; with a minus in
// front, the smallest.
long long IntegerValue(const Token& token) {
    const std::string_view digits = Digits(token);
    // A failed conversion leaves the value as it is.
    long long value =
        digits.starts_with('-') ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max();
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

double RealValue(const Token& token) {
    const std::string_view digits = Digits(token);
    double value = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), value).ec == std::errc())
        return value;
    // Out of range can mean too large or too close to zero, and value is unchanged in both cases.
    // A minus after the first character belongs to the exponent, so "1e-400" gives 0 and "-1e400"
    // the most negative double.
    const bool tiny = digits.find('-', 1) != digits.npos || digits.starts_with("0.") || digits.starts_with("-0.");
    return tiny ? 0 : (digits.starts_with('-') ? -1 : 1) * std::numeric_limits<double>::max();
}

}  // namespace qv
