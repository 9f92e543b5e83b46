// The codes that the RTF exports of Pendrel.dll take, and the escaping of the texts that a caller passes to them.
#pragma once

#include <string>
#include <string_view>

namespace qv {

// Paragraph styles: PendrelSetStyleFmt. The numbered ones come from the template's style sheet.
enum RtfStyle : int {
    RTFST_PLAIN = 1,
    RTFST_PLAINPAR = 2,
    RTFST_PLAINPAR2 = 3,
    RTFST_TEXT = 4,
    RTFST_TABTEXT = 5,
    RTFST_TABTEXTTITLE = 6,
    RTFST_TABCAPTION = 7,
    RTFST_FIGURE = 8,
    RTFST_FIGURECAPTION = 9,
    RTFST_SMALLTITLE = 10,
    RTFST_HEADING1 = 11,
    RTFST_HEADING2 = 12,
    RTFST_HEADING3 = 13,
    RTFST_HEADING4 = 14,
    RTFST_ITALIC = 15,
    RTFST_ITALICOFF = 16,
};

// Paragraph alignment: PendrelSetBlockFmt.
enum RtfAlignment : int {
    RTFBLK_CENTER = 512,
    RTFBLK_LEFT = 1024,
    RTFBLK_RIGHT = 2048,
    RTFBLK_JUSTIFY = 4096,
};

// Where a cell stands in its row: PendrelSetTabText.
enum RtfCell : int {
    RTFCELL_FIRST = 1,
    RTFCELL_NEXT = 2,
    RTFCELL_LAST = 3,
};

// Borders of a table row: PendrelDefTabSize and PendrelDefRBTabSize.
enum RtfTableFlag : unsigned {
    RTFTF_LEFT = 0x1,  // the four sides 30 twips wide instead of 15
    RTFTF_RIGHT = 0x2,
    RTFTF_TOP = 0x4,
    RTFTF_BOTTOM = 0x8,
    RTFTF_NOLEFT = 0x10,  // the four sides left out
    RTFTF_NORIGHT = 0x20,
    RTFTF_NOTOP = 0x40,
    RTFTF_NOBOTTOM = 0x80,
    RTFTF_THININNER = 0x200,
    RTFTF_NOBORDERS = 0x400,
    RTFTF_DOUBLE = 0x800 | 0x1000,  // either bit
};

// Column layouts of a table row.
enum RtfTableLayout : int {
    RTFTAB_GENERAL = 1,
    RTFTAB_STATISTICS = 2,
    RTFTAB_INTERFACES = 3,
    RTFTAB_INTERFACESDDE = 4,
    RTFTAB_LVLIST = 5,
    RTFTAB_DEFPOINTS = 6,
    RTFTAB_TERMHEAD = 7,
    RTFTAB_TERMS = 8,
    RTFTAB_RBHEAD = 10,
    RTFTAB_RBRULES = 11,
    RTFTAB_RBINFO = 13,
    RTFTAB_SETTINGS = 14,
    RTFTAB_GENERAL2 = 15,
};

// The text as RTF shows it: '\', '{' and '}' are escaped, so that no text of a project can start a group or a control
// word. Pendrel writes what it is given as it stands, so its callers escape each text once with this.
inline std::string RtfEscape(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        if (c == '\\' || c == '{' || c == '}')
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

}  // namespace qv
