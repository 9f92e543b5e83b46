/*
 * Creates, changes and deletes remarks, cutting their text to the limit and telling the observers.
 * Undo steps hold a shared pointer to the remark, so a deleted one lives on in the history and can
 * be added again as the same object.
 */
#include "model/records/remark.h"

#include <cstdlib>

#include "model/records/project.h"

namespace qv {
namespace {

template <typename Revert>
void PushStep(Remark& remark, Revert revert) {
    UndoPush(remark.project, UndoClient::Remarks, "Remark",
             [record = remark.shared_from_this(), revert = std::move(revert)](bool) {
                 revert(record);
                 return UndoResult{UndoKind::Remark};
             });
}

// Replaces only the definition; position and membership stay as they are. For a remark still being
// created the notification does nothing, since it is not in the project yet.
void Assign(Remark& remark, RemarkDefinition definition) {
    definition.text = definition.text.substr(0, kMaxRemarkLength);
    static_cast<RemarkDefinition&>(remark) = std::move(definition);
    RemarkNotify(remark);
}

}  // namespace

Remark& RemarkCreate(Project& project, RemarkDefinition definition) {
    const auto remark = std::make_shared<Remark>(project);
    Assign(*remark, std::move(definition));
    project.Add(remark);
    return *remark;
}

Remark& RemarkCreateWithUndo(Project& project, RemarkDefinition definition) {
    Remark& remark = RemarkCreate(project, std::move(definition));
    PushStep(remark, [](const std::shared_ptr<Remark>& record) { record->project.Remove(*record); });
    project.SetModified();
    return remark;
}

void RemarkDelete(Remark& remark, bool withUndo) {
    // The step must be pushed before the removal: its shared pointer keeps the remark alive once
    // the project lets go of it.
    if (withUndo)
        PushStep(remark, [](const std::shared_ptr<Remark>& record) { record->project.Add(record); });
    // Comes before Remove, because without undo the remark, and the project reference in it, may
    // be gone afterwards.
    remark.project.SetModified();
    remark.project.Remove(remark);
}

void RemarkNotify(Remark& remark) {
    if (remark.inProject)
        remark.project.Notify(&ProjectObserver::OnRemarkChanged, remark);
}

void RemarkSetText(Remark& remark, std::string_view text) {
    remark.text = text.substr(0, kMaxRemarkLength);
    RemarkNotify(remark);
}

void RemarkSetPos(Remark& remark, int x, int y) {
    remark.placement.x = x;
    remark.placement.y = y;
    RemarkNotify(remark);
}

void RemarkSetLegacyFont(Remark& remark, int8_t height) {
    constexpr int kHeightOfUnsignableByte = 36;
    constexpr uint8_t kRomanFamily = 16;
    RemarkFont& font = remark.font;
    font = {};
    // The sign is dropped, so -13 and 13 both give 13. The lowest value, -128, has no positive
    // counterpart in a signed byte and gives 36 instead.
    font.height = height == INT8_MIN ? kHeightOfUnsignableByte : std::abs(height);
    font.weight = 0;
    font.pitchAndFamily = kRomanFamily;
    font.faceName = "Times New Roman";
    RemarkNotify(remark);
}

void RemarkPushUndo(Remark& remark) {
    // The copy is taken now, when the step is pushed, and holds text, colour and font but not the
    // position.
    PushStep(remark,
             [saved = RemarkDefinition(remark)](const std::shared_ptr<Remark>& record) { Assign(*record, saved); });
}

void RemarkChange(Remark& remark, RemarkDefinition definition) {
    RemarkPushUndo(remark);
    Assign(remark, std::move(definition));
    remark.project.SetModified();
}

}  // namespace qv
