// Where the pictures of a documentation go when they are kept as files of their own: in a folder named after the
// document, beside it, one file per picture.
#pragma once

#include <string>
#include <string_view>

namespace qv {

// C:\DOCS\PLANT.RTF keeps its pictures in C:\DOCS\PLANT. Only a dot of the file name counts, and not one that starts
// the path; a document without an extension keeps them in a folder with "_BMP" added.
std::string DocPictureFolder(std::string_view documentPath);

// The worksheet takes index 0 and the project's name; the variables take 1, 2, ... with the name cut so that name and
// "_<index>" keep within eight characters.
std::string DocPictureFileName(std::string_view projectName, int index);

}  // namespace qv
