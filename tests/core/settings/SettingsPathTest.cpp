#include <gtest/gtest.h>

#include "settings/SettingsPath.h"

namespace tavrolex {
namespace {

TEST(SettingsFilePathTest, BesideTheProgramOrPerUser) {
    struct Case {
        const char* program;
        bool portable;
        const char* configHome;
        const char* expected;
    } cases[] = {
        // A portable folder keeps the file beside the program, named after it.
        {"/home/ann/tavrolex/tavrolex", true, "/home/ann/.config", "/home/ann/tavrolex/tavrolex.ini"},
        {"/media/stick/Tavrolex Explorer/tavrolex", true, "/home/ann/.config",
         "/media/stick/Tavrolex Explorer/tavrolex.ini"},
        {"/srv/tavrolex.exe", true, "/home/ann/.config", "/srv/tavrolex.ini"},
        {"/srv/my.reader.bin", true, "", "/srv/my.reader.ini"},
        // An installed program: the user's own file, named after the program.
        {"/opt/tavrolex/tavrolex", false, "/home/ann/.config", "/home/ann/.config/tavrolex/tavrolex.ini"},
        {"/opt/tavrolex/tavrolex", false, "/home/ann/.config/", "/home/ann/.config/tavrolex/tavrolex.ini"},
        {"/usr/lib/reader/reader", false, "/cfg", "/cfg/tavrolex/reader.ini"},
        // No usable config home: beside the program is the only place left.
        {"/opt/tavrolex/tavrolex", false, "", "/opt/tavrolex/tavrolex.ini"},
        {"/opt/tavrolex/tavrolex", false, "relative/config", "/opt/tavrolex/tavrolex.ini"},
        // No program name: never a bare ".ini" in the current folder.
        {"", true, "/home/ann/.config", "/home/ann/.config/tavrolex/tavrolex.ini"},
        {"/opt/tavrolex/", false, "/home/ann/.config", "/home/ann/.config/tavrolex/tavrolex.ini"},
        {"", false, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.program) + (c.portable ? " portable, " : " installed, ") + c.configHome);
        EXPECT_EQ(SettingsFilePath(c.program, c.portable, c.configHome), c.expected);
    }
}

TEST(UserSettingsFolderTest, UnderAnAbsoluteConfigHomeOnly) {
    EXPECT_EQ(UserSettingsFolder("/home/ann/.config"), "/home/ann/.config/tavrolex");
    EXPECT_EQ(UserSettingsFolder("/home/ann/.config/"), "/home/ann/.config/tavrolex");
    EXPECT_EQ(UserSettingsFolder("relative"), "");
    EXPECT_EQ(UserSettingsFolder(""), "");
}

TEST(XdgConfigHomeTest, FollowsTheBaseDirectoryRules) {
    struct Case {
        const char* xdgConfigHome;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/home/ann/cfg", "/home/ann", "/home/ann/cfg"},
        {"", "/home/ann", "/home/ann/.config"},
        {"", "/home/ann/", "/home/ann/.config"},
        {"cfg", "/home/ann", "/home/ann/.config"},  // relative: invalid, ignored
        {"", "", ""},
        {"", "ann", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.xdgConfigHome) + " | " + c.home);
        EXPECT_EQ(XdgConfigHome(c.xdgConfigHome, c.home), c.expected);
    }
}

}  // namespace
}  // namespace tavrolex
