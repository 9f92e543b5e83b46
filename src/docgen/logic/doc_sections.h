// The sections of a project's documentation, written through the RTF writer's calls. Project texts are escaped here,
// once; the writer puts down what it is given.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "docgen/logic/doc_settings.h"
#include "model/project/option_summary.h"
#include "model/records/project.h"

namespace qv {

// The RTF writer, call for call.
class DocOutput {
public:
    virtual ~DocOutput() = default;
    virtual void Title(const std::string& text) = 0;
    virtual void Text(const std::string& text) = 0;
    virtual void Alignment(int code) = 0;
    virtual void Paragraph(int count) = 0;
    virtual void Row(int layout, uint32_t flags) = 0;
    virtual void RuleRow(int layout, uint32_t flags, int inputs, int outputs) = 0;
    virtual void Cell(int kind, const std::string& text) = 0;
    virtual void Style(int code) = 0;
    // Links or embeds a BMP file; false when it could not.
    virtual bool Picture(const std::string& path, bool link) = 0;
    // Copies a section file in; false when it could not (the writer has said so).
    virtual bool Insert(const std::string& path) = 0;
};

// A picture of a variable's editor, until it is written.
class DocPicture {
public:
    virtual ~DocPicture() = default;
    virtual bool WriteTo(const std::string& path) = 0;
};

// What the sections need of the program around them.
class DocEnvironment {
public:
    virtual ~DocEnvironment() = default;
    // A text of the documentation's resource library.
    virtual std::string String(unsigned id) = 0;
    // A status text of the program's own library in the status line.
    virtual void Status(unsigned id) = 0;
    // The variable whose subsection begins, in the generation's status field.
    virtual void ShowVariable(const std::string& name) = 0;
    // The path of a section file of the chosen language.
    virtual std::string SectionFile(const std::string& name) = 0;
    virtual std::string ShellName() = 0;
    virtual bool AddonLoaded() = 0;
    virtual std::string Today() = 0;
    virtual std::string Created() = 0;
    // Unformatted text; nullopt when the item does not apply.
    virtual std::optional<std::string> Summary(OptionSummary item) = 0;

    // The file of a picture kept beside the document; nullopt after an error box.
    virtual std::optional<std::string> PictureFile(int index) = 0;
    // A new temporary file; empty when none could be made.
    virtual std::string TemporaryPicture() = 0;
    virtual void Delete(const std::string& path) = 0;
    virtual bool CaptureWorksheet(const std::string& path) = 0;
    // Null when the editor gives no picture.
    virtual std::unique_ptr<DocPicture> CaptureEditor(const LingVar& variable) = 0;
};

// One generation: its counters run over all sections.
struct DocGeneration {
    DocOutput& out;
    DocEnvironment& env;
    const DocSettings& settings;
    const Project& project;
    uint8_t tableNumber = 1;  // wraps after 255, as the captions always have
    uint8_t figureNumber = 1;
    int pictureIndex = 0;
};

// Every section that is on, in their order, and the project's title between the first and the second. False when a
// picture failed and the later sections were left out.
bool DocWriteSections(DocGeneration& doc);

void DocWriteGeneral(DocGeneration& doc);
void DocWriteProject(DocGeneration& doc);
bool DocWriteStructure(DocGeneration& doc);
bool DocWriteVariables(DocGeneration& doc);
void DocWriteRuleBlocks(DocGeneration& doc);
void DocWriteSettings(DocGeneration& doc);

// The pieces the sections are made of.
void DocWriteLines(DocGeneration& doc, std::string_view text);
void DocWriteDefPoints(DocGeneration& doc, const LingVar& variable);
// The abbreviation of an interface method; 0 for none.
unsigned DocMethodText(ItfcMethod method);

}  // namespace qv
