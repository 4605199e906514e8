// The store's value decoding. The input is a browser storage's entries, one
// "name\ttext" per line (the journal of an unfinished group among them):
// the store opens on any of them, and what it keeps reads back the same
// after a reload.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/platform/web/MemoryWebStorage.h"
#include "engine/platform/web/WebStore.h"
#include "engine/store/PendingChanges.h"

namespace {

// Shares one storage between page loads.
class Page final : public Engine::WebStorage {
public:
    explicit Page(Engine::MemoryWebStorage& storage) : storage_(storage) {}
    std::vector<Entry> Entries(std::string_view prefix) const override { return storage_.Entries(prefix); }
    bool Write(std::string_view key, std::string_view text) override { return storage_.Write(key, text); }
    bool Remove(std::string_view key) override { return storage_.Remove(key); }

private:
    Engine::MemoryWebStorage& storage_;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::SetSink([](std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    Engine::PendingChanges journal;
    Engine::WebStore::DecodeJournal(input, &journal);

    Engine::MemoryWebStorage storage;
    while (!input.empty()) {
        const std::size_t end = std::min(input.find('\n'), input.size());
        const std::string_view line = input.substr(0, end);
        const std::size_t tab = line.find('\t');
        if (tab != std::string_view::npos) storage.Write(line.substr(0, tab), line.substr(tab + 1));
        input.remove_prefix(std::min(end + 1, input.size()));
    }
    auto first = std::make_unique<Engine::WebStore>(std::make_unique<Page>(storage));
    first->SetString("Probe", "kept");
    const auto second = std::make_unique<Engine::WebStore>(std::make_unique<Page>(storage));
    if (second->GetString("Probe") != "kept") std::abort();
    return 0;
}
