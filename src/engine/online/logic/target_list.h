// The targets that answer on the channel, as the online link last read them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/online/logic/target_access.h"

namespace qv {

struct TargetRecord {
    std::string projectId;
    uint32_t stamp = 0;
    AccessCode code = {};
    StateWords state = {};
    std::string name;  // see TargetName; the project id and "*" once the project in it has been changed
    int next = -1;     // the next target of the same name: a ring
    bool passwordGiven = false;

    bool holdsProjectText() const { return state[QVS_QVLUSED] != 0; }
};

// "FIX - 12:00:00 01/31/2026", or with "?" for an empty id or no time.
std::string TargetName(std::string_view projectId, uint32_t stamp);

// A code whose first byte is 0 stands for no password too: an empty target then asks for none.
bool HasNoPassword(const TargetRecord& record);

class TargetList {
public:
    int count() const { return static_cast<int>(records.size()); }
    bool Names(int index) const { return index >= 0 && index < count(); }

    // Selects the target and reads its state and identity. False on any failure, which leaves `record` as it was.
    static bool ReadTarget(Channel& channel, TargetAccess& access, int index, TargetRecord& record);

    // Reads the list again: all of it when `full` or the set changed, else only the targets that hold no project.
    // Returns whether the frame is to be told, and the refresh's result in `ok`.
    bool RefreshTargets(Channel& channel, TargetAccess& access, bool full, const std::string& pcNodeText, bool& ok);

    void LinkRings();
    int CountNamed(const std::string& name) const;
    // The targets of the ring of `index`, starting with it.
    std::vector<int> Ring(int index) const;

    // After a download: every other member of the ring is read again; one that cannot be read keeps its record.
    void ReadRingAgain(Channel& channel, TargetAccess& access, int index);

    // The first change of a connection: the ring of the selected target shows that its project has changed.
    void RenameSelectedRing();

    // While connected, to another target of the selected ring. The same target is no switch and succeeds.
    bool SwitchTarget(Channel& channel, int index);

    std::vector<TargetRecord> records;
    int matchCount = -1;
    int selected = -1;
    bool connected = false;  // a download selects a target without connecting to it
    bool linkFlag = true;
    bool bigEndian = false;
    bool doubles = false;
    int property1 = 0;
    int property2 = 0;
    bool pollEnabled = false;
    std::string currentName;
    bool keepPasswords = false;
};

}  // namespace qv
