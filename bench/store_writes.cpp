// How fast the player store commits: 10,000 writes, each its own committed
// transaction, to an SQLite file in a scratch folder.
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/store/SqliteStore.h"

namespace {

constexpr int kWrites = 10000;

// A fresh folder under the temp dir, removed with its files afterwards.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "twirl-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Arg: how many distinct keys the writes cycle through (1 = the same key).
void BM_SqliteStoreCommittedWrites(benchmark::State& state) {
    ScratchFolder folder;
    std::string error;
    auto store = folder.path().empty() ? nullptr : Engine::SqliteStore::Open(folder.path() / "store.sqlite3", &error);
    if (!store) {
        state.SkipWithError(("cannot open the store: " + error).c_str());
        return;
    }
    std::vector<std::string> keys;
    for (int k = 0; k < state.range(0); ++k) keys.push_back("Currency" + std::to_string(k));

    int value = 0;
    for (auto _ : state) {
        for (int i = 0; i < kWrites; ++i) store->SetInt(keys[static_cast<std::size_t>(i) % keys.size()], ++value);
    }
    state.SetItemsProcessed(state.iterations() * kWrites);
}
BENCHMARK(BM_SqliteStoreCommittedWrites)->Arg(1)->Arg(64)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
