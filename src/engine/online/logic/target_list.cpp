#include "engine/online/logic/target_list.h"

#include <algorithm>

#include "engine/image/time_stamp.h"

namespace qv {
namespace {

constexpr uint32_t kNoTargetStamp = 0xFFFFFFFF;
constexpr size_t kTargetNameSize = 43;  // and its zero

// A target without a valid project; its name is read again at every poll.
bool IsUnnamed(const TargetRecord& record) {
    return record.name.starts_with("(");
}

}  // namespace

std::string TargetName(std::string_view projectId, uint32_t stamp) {
    const std::string name = OnlineNodeText(projectId, stamp == kNoTargetStamp ? kNoTimeStamp : TimeStamp{stamp});
    return name.substr(0, kTargetNameSize);
}

bool HasNoPassword(const TargetRecord& record) {
    return record.code[0] == 0 || SuppIsDefaultCode(record.code, record.projectId, record.stamp);
}

bool TargetList::ReadTarget(Channel& channel, TargetAccess& access, int index, TargetRecord& record) {
    if (!channel.Select(index))
        return false;
    const std::optional<StateWords> state = access.TgtReadState();
    const std::optional<TargetIdentity> identity = state ? access.TgtReadPrjId() : std::nullopt;
    if (!identity)
        return false;
    record.state = *state;
    record.projectId = identity->projectId;
    record.stamp = identity->stamp;
    record.code = identity->code;
    record.name = TargetName(record.projectId, record.stamp);
    return true;
}

bool TargetList::RefreshTargets(Channel& channel, TargetAccess& access, bool full, const std::string& pcNodeText,
                                bool& ok) {
    ok = false;
    const std::optional<std::pair<int, bool>> scan = channel.Scan();
    if (!scan)
        return true;
    const int found = scan->first & 0xFF;
    bool changed = false;
    ok = true;
    if (scan->second || full) {
        std::vector<TargetRecord> fresh(found);
        for (int i = 0; i < found && ok; ++i)
            ok = ReadTarget(channel, access, i, fresh[i]);
        records = std::move(fresh);
        changed = true;
        // The numbers may name other targets now: a target that a download selected must be chosen again, and so
        // asks for its password again, as every target does whose record is read anew.
        if (!connected)
            selected = -1;
        if (ok)
            LinkRings();
    } else {
        for (int i = 0; i < count() && ok; ++i) {
            if (!IsUnnamed(records[i]))
                continue;
            const std::string before = records[i].name;
            ok = ReadTarget(channel, access, i, records[i]);
            if (records[i].name != before) {
                changed = true;
                for (TargetRecord& record : records)
                    record.next = -1;
                LinkRings();
            }
        }
    }
    // A download selects its target without connecting to it; the PC's project may change after it all the same.
    if (!connected && currentName != pcNodeText) {
        currentName = pcNodeText;
        changed = true;
    }
    const int named = CountNamed(currentName);
    if (named != matchCount)
        matchCount = named;
    else if (!changed && ok)
        return false;
    linkFlag = ok;
    return true;
}

void TargetList::LinkRings() {
    for (TargetRecord& record : records)
        record.next = -1;
    for (int i = 0; i < count(); ++i) {
        if (records[i].next != -1)
            continue;
        records[i].next = i;
        int last = i;
        for (int j = i + 1; j < count(); ++j) {
            if (records[j].next == -1 && records[j].name == records[i].name) {
                records[j].next = records[last].next;
                records[last].next = j;
                last = j;
            }
        }
    }
}

int TargetList::CountNamed(const std::string& name) const {
    return static_cast<int>(std::ranges::count(records, name, &TargetRecord::name));
}

std::vector<int> TargetList::Ring(int index) const {
    std::vector<int> ring;
    if (!Names(index))
        return ring;
    int member = index;
    do {
        ring.push_back(member);
        member = records[member].next;
    } while (Names(member) && member != index && ring.size() < records.size());
    return ring;
}

void TargetList::ReadRingAgain(Channel& channel, TargetAccess& access, int index) {
    for (const int member : Ring(index)) {
        if (member == index)
            continue;
        TargetRecord record = records[member];
        if (ReadTarget(channel, access, member, record))
            records[member] = record;
    }
    LinkRings();
    // The ring's members are this target again: the download selected it last.
    if (Names(index))
        channel.Select(index);
}

void TargetList::RenameSelectedRing() {
    if (!Names(selected))
        return;
    for (const int member : Ring(selected))
        records[member].name = records[member].projectId + "*";
    currentName = records[selected].name;
}

bool TargetList::SwitchTarget(Channel& channel, int index) {
    if (!Names(index))
        return false;
    if (index == selected)
        return true;
    const std::vector<int> ring = Ring(selected);
    if (std::ranges::find(ring, index) == ring.end())
        return false;
    if (!channel.Select(index))
        return false;
    selected = index;
    return true;
}

}  // namespace qv
