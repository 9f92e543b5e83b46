// The parser's actions for INTERFACE and REMARK blocks.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/qvl/read_state.h"

namespace qv {

class InterfaceActions {
public:
    explicit InterfaceActions(ReadState& state) : state_(state) {}

    void Begin();
    void Create(std::string_view name, ItfcKind kind);
    // False when the engine lacks a method for which no other can stand in; reading then stops.
    bool SetMethod(char letter);
    // "HIDE,text" or "SHOW,text".
    void SetParamStr(std::string_view value);
    void SetPosition(Placement position) { position_ = position; }
    void End();

private:
    ReadState& state_;
    int count_ = 0;
    LingVar* variable_ = nullptr;
    // Held back until the end of the block, since they may come before the variable's name.
    Placement position_;
    std::string paramStr_;
    bool nameHidden_ = false;
};

class RemarkActions {
public:
    struct FontSpec {
        long long height, weight, italic, underline, strikeOut, pitchAndFamily, charSet;
    };

    explicit RemarkActions(ReadState& state) : state_(state) {}

    void Begin();
    void SetText(std::string_view text);
    void SetPosition(Placement position);
    void SetFontSpec(const FontSpec& spec);
    void SetFontName(std::string_view name);
    void SetColour(Colour colour) { remark_->colour = colour; }
    void End();

private:
    ReadState& state_;
    Remark* remark_ = nullptr;
};

}  // namespace qv
