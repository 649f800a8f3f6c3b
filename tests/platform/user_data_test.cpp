// The folder the Linux desktop gives the game for what an adult keeps.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "toolkit/platform.h"

namespace {

// Sets a variable for the length of a test and puts it back as it was.
class Variable {
public:
    Variable(const char* name, const char* value) : name_(name) {
        if (const char* was = std::getenv(name)) was_ = was;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~Variable() {
        if (was_) setenv(name_, was_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> was_;
};

struct Case {
    const char* dataHome;
    const char* home;
    const char* folder;
};

}  // namespace

TEST(UserDataFolder, TheDataHomeElseTheHomesOwnShare) {
    const Case cases[] = {
        {"/srv/kids/data", "/home/anna", "/srv/kids/data/kwendo"},
        {nullptr, "/home/anna", "/home/anna/.local/share/kwendo"},
        {"", "/home/anna", "/home/anna/.local/share/kwendo"},
        // a relative folder would lie wherever the game was started: not taken
        {"data", "/home/anna", "/home/anna/.local/share/kwendo"},
        {"/home/anna/Spiele", "relative", "/home/anna/Spiele/kwendo"},
    };
    for (const Case& c : cases) {
        const Variable dataHome("XDG_DATA_HOME", c.dataHome), home("HOME", c.home);
        EXPECT_EQ(kw::platform::UserDataFolder(), c.folder) << (c.dataHome ? c.dataHome : "(unset)");
    }
}

TEST(UserDataFolder, WithoutAHomeVariableTheAccountsHome) {
    const Variable dataHome("XDG_DATA_HOME", nullptr), home("HOME", nullptr);
    const std::string folder = kw::platform::UserDataFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.front(), '/');
    EXPECT_TRUE(folder.ends_with("/.local/share/kwendo")) << folder;
}
