/*
 * Gives the frame tests a common base: starting with a copy of the CRANE example, making an edit,
 * and reading the title and stored settings.
 */
#pragma once

#include <optional>

#include "base/path.h"
#include "platform/kestil/profile.h"
#include "platform/win/geometry.h"
#include "platform/win/registry.h"
#include "resources/ids/frame.h"
#include "resources/ids/project_file.h"
#include "support/texts.h"
#include "system/harness/system_test.h"

namespace qv::test {

class FrameTest : public SystemTest {
protected:
    void StartWithCrane() { Start({.project = CopyIn("examples/CRANE.QVL")}); }

    void EditProject() const {
        ChangeAuthor("Somebody else");
        ASSERT_TRUE(Title().ends_with('*'));
    }

    std::string Title() const { return Frame().Text(); }

    // The key is relative to the program's profile key. A value that was not stored gives nullopt,
    // which differs from a stored 0.
    static std::optional<DWORD> Setting(const char* key, const char* name) {
        return ReadRegistryNumber(HKEY_CURRENT_USER, JoinPath(kProfileKey, key), name);
    }
};

}  // namespace qv::test
