// The documentation settings of this run of the program, and where they and the templates are kept.
#pragma once

#include <string>
#include <vector>

#include "docgen/logic/doc_settings.h"

namespace qv {

DocSettings& DocCurrentSettings();

// Writes every value of the settings to the user's profile.
void DocStoreSettings();

// The folder of the templates, with its final backslash, and its RTF files as the directory lists them.
std::string DocTemplateFolder();
std::vector<std::string> DocListTemplates();

}  // namespace qv
