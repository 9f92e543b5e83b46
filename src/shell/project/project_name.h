// What opening and saving need of the project's name, besides the operations of project_file.h.
#pragma once

#include <string>

namespace qv {

// Absolute and in upper case, as the project's path is kept.
std::string PrjNormalPath(const std::string& path);

// Takes back the mark of PrjSetNameFromTarget.
void PrjClearFromTarget();

// While one of these exists, the title shows no "*": the model changes, but not by the user's hand.
class TitleHold {
public:
    TitleHold();
    TitleHold(const TitleHold&) = delete;
    ~TitleHold();
};

}  // namespace qv
