/*
 * Checks how the path of the store file is chosen from two environment values, from an explicit
 * folder and from the live process environment. The first two need no environment at all, because
 * the values go in as arguments. The last overwrites real variables, so a scope guard restores
 * them when the test ends.
 */
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/store/StoreLocation.h"

namespace fs = std::filesystem;
using Engine::StoreLocation;

namespace {

struct LocationCase {
    const char* xdgDataHome;  // null: unset
    const char* home;
    const char* expected;  // empty: no location
};

TEST(StoreLocationTest, TheDataFolderFollowsTheEnvironment) {
    // A relative or empty XDG_DATA_HOME falls through to HOME, and a relative or empty HOME leaves
    // an empty path rather than one below the working directory.
    const LocationCase cases[] = {
        {"/data", "/home/ann", "/data/twirl/store.sqlite3"},
        {"/data/", "/home/ann", "/data/twirl/store.sqlite3"},
        {nullptr, "/home/ann", "/home/ann/.local/share/twirl/store.sqlite3"},
        {"", "/home/ann", "/home/ann/.local/share/twirl/store.sqlite3"},
        {"relative/data", "/home/ann", "/home/ann/.local/share/twirl/store.sqlite3"},
        {nullptr, nullptr, ""},
        {nullptr, "", ""},
        {nullptr, "relative/home", ""},
    };
    for (const LocationCase& c : cases) {
        const fs::path found = StoreLocation::FromEnvironment(c.xdgDataHome, c.home);
        // Both sides are normalized, so a trailing or doubled slash cannot fail a case.
        EXPECT_EQ(found.lexically_normal(), fs::path(c.expected).lexically_normal())
            << "XDG_DATA_HOME=" << (c.xdgDataHome ? c.xdgDataHome : "(unset)")
            << " HOME=" << (c.home ? c.home : "(unset)");
    }
}

TEST(StoreLocationTest, AnExplicitDataFolderHoldsTheStoreDirectly) {
    EXPECT_EQ(StoreLocation::InDataDir("/tmp/saves"), fs::path("/tmp/saves/store.sqlite3"));
    EXPECT_EQ(StoreLocation::InDataDir("saves"), fs::path("saves/store.sqlite3"));
}

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied before setenv, which may invalidate the pointer getenv returned.
        // An unset variable leaves old_ empty, which differs from one set to an empty string.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the guard, as a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(StoreLocationTest, TheDefaultReadsTheProcessEnvironment) {
    ScopedEnv home("HOME", "/home/bob");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/xdg");
        EXPECT_EQ(StoreLocation::Default(), fs::path("/xdg/twirl/store.sqlite3"));
    }
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(StoreLocation::Default(), fs::path("/home/bob/.local/share/twirl/store.sqlite3"));
}

}  // namespace
