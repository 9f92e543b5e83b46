/*
 * Builds the PROJECT block as one string: QvlWriteProject creates a single QvlText, hands it to
 * helpers that append their lines to it, and takes the text out at the end. The order of the calls
 * is the order of the blocks: header and comment, shell options, then the model with its variables
 * before its objects.
 */
#include "model/qvl/writer.h"

#include "model/qvl/option_switches.h"
#include "model/qvl/text_writer.h"
#include "model/records/project.h"

namespace qv {
namespace {

void QvlWriteProjectHeader(QvlText& out, const ProjectInfo& info, const QvlWriteContext& context) {
    // A semicolon ends a value in the file, so the name must not contain one.
    out.Line("  NAME       = %s;", Without(';', context.fileName).c_str());
    out.Line("  TITLE      =%s;", out.Oem(info.title.empty() ? context.fileName : info.title).c_str());
    if (!info.author.empty())
        out.Line("  AUTHOR     = %s;", out.Oem(info.author).c_str());
    out.Line("  DATEFORMAT = %s;", DateFormatWord(context.dateFormat).c_str());
    out.Line("  LASTCHANGE = %s;", DefaultsConvertDate(info.lastChange, context.dateFormat).c_str());
    out.Line("  CREATED    = %s;", DefaultsConvertDate(info.created, context.dateFormat).c_str());
    out.Line("  SHELL      = %s;", context.shellName.c_str());
}

void QvlWriteProjectInfo(QvlText& out, const ProjectInfo& info, const QvlWriteContext& context) {
    QvlWriteProjectHeader(out, info, context);
    out.QvlWriteCommentBlock(info.comment, "COMMENTTEXT", 4);
}

// Most switches are written as the bare state. Two also carry a number: a trace buffer of 500 that
// is on gives "(ON, PAR(500))".
std::string SwitchValue(const ShellOptions& options, const OptionSwitch& option) {
    const char* state = OnOff(options.*option.field);
    switch (option.keyword) {
    case TOKEN_ONLINE_TRACE_BUFFER: return Format("(%s, PAR(%u))", state, options.traceBufferSize);
    case TOKEN_QVL_BUFFER: return Format("(%s, PAR(1))", state);
    default: return state;
    }
}

const char* BaseTypeWord(BaseType type) {
    switch (type) {
    case BTYPE_8_BIT: return "8_BIT";
    case BTYPE_16_BIT: return "16_BIT";
    case BTYPE_32_BIT: return "32_BIT";
    case BTYPE_DOUBLE: return "DOUBLE";
    }
    // Reached for a base type outside the four above. The caller then leaves out the BTYPE line.
    return nullptr;
}

void QvlWriteShellOptions(QvlText& out, const ShellOptions& options) {
    out.Line("  SHELLOPTIONS {");
    out.Line("    ONLINE_REFRESHTIME  = %u;", options.refreshTimeMs);
    // The option is held in ticks and written multiplied by the tick length, so code that reads
    // the value must divide again.
    out.Line("    ONLINE_TIMEOUTCOUNT = %u;", options.timeoutTicks * kTimeoutTickMs);
    for (const OptionSwitch& option : kOptionSwitches)
        out.Line("    %-19s = %s;", option.word, SwitchValue(options, option).c_str());
    if (const char* word = BaseTypeWord(options.baseType))
        out.Line("    BTYPE               = %s;", word);
    // A C type that is neither of these two gets no line.
    if (options.cType == CTYPE_ANSI)
        out.Line("    C_TYPE              = ANSI;");
    if (options.cType == CTYPE_KR)
        out.Line("    C_TYPE             = KR;");
    out.Line("  } /* SHELLOPTIONS */");
}

}  // namespace

std::string QvlWriteProject(const Project& project, const QvlWriteContext& context) {
    QvlText out(context.toOem);
    out.Line("PROJECT {");
    QvlWriteProjectInfo(out, project.info, context);
    QvlWriteShellOptions(out, project.options);
    out.Line("  MODEL {");
    out.Line("    VARIABLE_SECTION {");
    QvlWriteLvars(out, project);
    out.Line("    }  /* VARIABLE_SECTION */\r\n");
    out.Line("    OBJECT_SECTION {");
    QvlWriteObjects(out, project);
    out.Line("    }  /* OBJECT_SECTION */");
    out.Line("  }  /* MODEL */");
    out.Append("}  /* PROJECT */ ");
    return out.Take();
}

}  // namespace qv
