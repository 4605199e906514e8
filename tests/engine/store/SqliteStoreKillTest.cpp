#include <csignal>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/store/SqliteStore.h"
#include "tests/support/TempDir.h"

namespace {

// A change must be on disk when its setter returns: the game may be killed at
// any moment. A child process writes, tells the parent, and is killed with
// SIGKILL, so no destructor or exit handler runs.
TEST(SqliteStoreKillTest, ChangesSurviveAKillRightAfterTheSetterReturns) {
    Engine::TempDir dir;
    const auto file = dir.Path() / "store.sqlite3";
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        std::string error;
        auto store = Engine::SqliteStore::Open(file, &error);
        if (!store) _exit(3);
        for (int i = 0; i < 20; ++i) store->SetInt("Currency" + std::to_string(i), i * 10);
        store->SetInt("Scratch", 1);
        store->DeleteKey("Scratch");
        store->SetString("LevelList", "[2,0,1]");
        store->SetFloat("Level", 1.5f);
        store->SetInt("Level", 7);  // the very last write
        const char done = 1;
        if (write(ready[1], &done, 1) != 1) _exit(4);
        for (;;) pause();
    }

    close(ready[1]);
    char done = 0;
    const ssize_t got = read(ready[0], &done, 1);
    close(ready[0]);
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_EQ(got, 1) << "the child failed before its writes, status " << status;
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    std::string error;
    auto store = Engine::SqliteStore::Open(file, &error);
    ASSERT_NE(store, nullptr) << error;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(store->GetInt("Currency" + std::to_string(i), -1), i * 10);
    EXPECT_FALSE(store->HasKey("Scratch"));
    EXPECT_EQ(store->GetString("LevelList"), "[2,0,1]");
    EXPECT_EQ(store->GetInt("Level"), 7);
}

}  // namespace
