/*
 * Checks SqliteStoreOpening, which starts opening the store on its own thread when constructed and
 * hands over the result in Take. The outcome has to match a direct SqliteStore::Open: a working
 * store, or null with the same error. Two things differ and are tested here: log lines from the
 * opening are held until Take, so they reach the taking thread's sink, and a store that nobody
 * takes is closed along with the opening.
 */
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/SqliteStoreOpening.h"
#include "tests/support/FileBytes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;
using Engine::SqliteStore;
using Engine::SqliteStoreOpening;

namespace {

using Engine::WriteBytes;

class SqliteStoreOpeningTest : public ::testing::Test {
protected:
    Engine::TempDir dir;
    // The twirl folder does not exist yet, so opening has to create it, except in the test that
    // plants a damaged file there first.
    const fs::path file = dir.Path() / "twirl" / "store.sqlite3";
    Engine::LogCapture log;
};

TEST_F(SqliteStoreOpeningTest, TheStoreTakenKeepsWhatIsWrittenToIt) {
    {
        // The store is declared after the opening and so closes first; both are gone before the
        // file is opened again below.
        SqliteStoreOpening opening(file);
        std::string error;
        auto store = opening.Take(&error);
        ASSERT_NE(store, nullptr) << error;
        store->SetInt("Level", 4);
        store->SetString("LevelList", R"({"levels":[0,1]})");
    }
    std::string error;
    auto reopened = SqliteStore::Open(file, &error);
    ASSERT_NE(reopened, nullptr) << error;
    EXPECT_EQ(reopened->GetInt("Level", 0), 4);
    EXPECT_EQ(reopened->GetString("LevelList", ""), R"({"levels":[0,1]})");
}

TEST_F(SqliteStoreOpeningTest, AnUnusableLocationGivesTheStoresOwnError) {
    WriteBytes(dir.Path() / "plain-file", "x");
    const fs::path path = dir.Path() / "plain-file" / "store.sqlite3";
    std::string direct;
    // The direct open supplies the expected message, so the test does not depend on its wording.
    ASSERT_EQ(SqliteStore::Open(path, &direct), nullptr);

    SqliteStoreOpening opening(path);
    std::string error;
    EXPECT_EQ(opening.Take(&error), nullptr);
    EXPECT_EQ(error, direct);
}

TEST_F(SqliteStoreOpeningTest, AStoreInUseGivesAnErrorAndIsLeftAlone) {
    std::string error;
    auto first = SqliteStore::Open(file, &error);
    ASSERT_NE(first, nullptr) << error;
    first->SetInt("Coins", 12);

    SqliteStoreOpening opening(file);
    EXPECT_EQ(opening.Take(&error), nullptr);
    EXPECT_NE(error.find("already running"), std::string::npos) << error;
    // The refused opening must not have disturbed the store that holds the file.
    EXPECT_EQ(first->GetInt("Coins", 0), 12);
}

bool MovedAside(const fs::path& file) {
    // The folder has to exist, or the iterator throws.
    for (const auto& entry : fs::directory_iterator(file.parent_path()))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) return true;
    return false;
}

// Waits (without a deadline a slow machine could miss) for what only the
// opening's own thread can bring about.
bool Eventually(const std::function<bool()>& done) {
    // Gives up after 20000 sleeps of at least a millisecond each, so at least 20 seconds, which
    // keeps a broken opening from hanging the run.
    for (int i = 0; i < 20000; ++i) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

// The run's log sink (the event trace, a test's capture) belongs to the
// thread that opens the game: a damaged file's report must reach it there,
// when the store is taken.
TEST_F(SqliteStoreOpeningTest, WhatTheStoreLogsWhileOpeningReachesTheTakingThreadsSink) {
    fs::create_directories(file.parent_path());
    // Two pages' worth of the letter x carry no SQLite header, so the store has to move the file
    // aside and has something to log.
    WriteBytes(file, std::string(8192, 'x'));
    SqliteStoreOpening opening(file);
    // The file moves although Take has not been called, which shows that the work began with the
    // constructor. Checking the log before this point would prove little, as there might be
    // nothing to hold back yet.
    ASSERT_TRUE(Eventually([&] { return MovedAside(file); })) << "the opening goes on before Take";
    EXPECT_EQ(log.lines(), std::vector<std::string>{}) << "held back until Take";
    std::string error;
    auto store = opening.Take(&error);
    ASSERT_NE(store, nullptr) << error;
    EXPECT_TRUE(log.HasLineContaining("could not be used"));
    EXPECT_EQ(log.CountContaining("moved it to"), 1u);
}

TEST_F(SqliteStoreOpeningTest, AStoreNeverTakenIsClosedWithTheOpening) {
    { SqliteStoreOpening opening(file); }
    std::string error;
    EXPECT_NE(SqliteStore::Open(file, &error), nullptr) << "the lock went with the opening: " << error;
}

}  // namespace
