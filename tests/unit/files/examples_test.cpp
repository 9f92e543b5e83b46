#include <gtest/gtest.h>

#include "support/project_text.h"

namespace qv {
namespace {

TEST(Examples, OpenWithoutABoxAndAreInTheWritersLayout) {
    for (const std::string name : {"CRANE.QVL", "CLIMATE.QVL", "WASHER.QVL"}) {
        SCOPED_TRACE(name);
        TestProject test;
        ASSERT_TRUE(ReadProjectFile(test.project, "examples/" + name));
        EXPECT_TRUE(test.user.shown.empty());
        const std::string file = ReadWholeFile("examples/" + name).value();
        EXPECT_EQ(ProjectText(test.project, name), file.substr(0, file.find("\r\nONLINE {")));
    }
}

}  // namespace
}  // namespace qv
