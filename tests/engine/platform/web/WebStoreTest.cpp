#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "engine/platform/web/MemoryWebStorage.h"
#include "engine/platform/web/WebStore.h"
#include "engine/store/PendingChanges.h"
#include "engine/store/StoreTransaction.h"
#include "tests/support/LogCapture.h"

using Engine::MemoryWebStorage;
using Engine::WebStore;

namespace {

// The browser's storage outlives the page: each store opened on it is a
// page load, and the entries stay when it goes.
class Page final : public Engine::WebStorage {
public:
    explicit Page(MemoryWebStorage& storage) : storage_(storage) {}
    std::vector<Entry> Entries(std::string_view prefix) const override { return storage_.Entries(prefix); }
    bool Write(std::string_view key, std::string_view text) override { return storage_.Write(key, text); }
    bool Remove(std::string_view key) override { return storage_.Remove(key); }

private:
    MemoryWebStorage& storage_;
};

class WebStoreTest : public ::testing::Test {
protected:
    // The store owns its Page, but the Page only refers to the fixture's storage, so destroying a
    // store loses no entries.
    std::unique_ptr<WebStore> Load() { return std::make_unique<WebStore>(std::make_unique<Page>(storage)); }
    // Takes the key without its prefix; a missing entry makes at() throw, which fails the test.
    std::string Entry(const std::string& key) const { return storage.entries().at("twirl/" + key); }

    Engine::LogCapture log;
    MemoryWebStorage storage;
};

}  // namespace

TEST_F(WebStoreTest, EveryValueIsBackAfterAReload) {
    // The length is given because a plain literal would end at the NUL: 3 + 1 + 6 = 10 characters.
    const std::string withNul("nul\0inside", 10);
    {
        auto store = Load();
        store->SetInt("Level", 3);
        store->SetInt("Currency0", std::numeric_limits<int>::min());
        store->SetFloat("Volume", 0.1f);
        store->SetFloat("Tiny", std::numeric_limits<float>::denorm_min());
        store->SetString("LevelList", "[2,0,1]");
        store->SetString("Name", withNul);
        store->SetString("Empty", "");
    }
    auto store = Load();
    EXPECT_EQ(store->GetInt("Level"), 3);
    EXPECT_EQ(store->GetInt("Currency0"), std::numeric_limits<int>::min());
    EXPECT_EQ(store->GetFloat("Volume"), 0.1f);
    EXPECT_EQ(store->GetFloat("Tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(store->GetString("LevelList"), "[2,0,1]");
    EXPECT_EQ(store->GetString("Name"), withNul);
    EXPECT_TRUE(store->HasKey("Empty"));
    // A stored empty string is a value, so the default must not replace it.
    EXPECT_EQ(store->GetString("Empty", "default"), "");
    EXPECT_EQ(log.lines(), std::vector<std::string>{});
}

TEST_F(WebStoreTest, EachEntryHoldsItsTypeAndText) {
    auto store = Load();
    store->SetInt("Level", 12);
    store->SetFloat("Volume", -0.5f);
    store->SetString("LevelList", "[3,1]");
    EXPECT_EQ(Entry("Level"), "i:12");
    EXPECT_EQ(Entry("Volume"), "f:-0.5");
    EXPECT_EQ(Entry("LevelList"), "s:[3,1]");
    store->SetString("Level", "twelve");
    EXPECT_EQ(Entry("Level"), "s:twelve") << "another type replaces the entry";
}

TEST_F(WebStoreTest, EveryChangeIsOneWriteAndReadsWriteNothing) {
    auto store = Load();
    store->SetInt("a", 1);
    store->SetFloat("b", 2.0f);
    store->SetString("c", "3");
    // Setting the value already held still counts as a write, which makes four changes rather than
    // three.
    store->SetInt("a", 1);
    EXPECT_EQ(storage.changes(), 4);
    store->GetInt("a");
    store->HasKey("b");
    store->GetString("missing");
    EXPECT_EQ(storage.changes(), 4);
    store->DeleteKey("a");
    EXPECT_EQ(storage.changes(), 5);
    EXPECT_EQ(storage.entries().count("twirl/a"), 0u);
}

TEST_F(WebStoreTest, EntriesThatDoNotDecodeAreSkippedWithALineAndLeftAlone) {
    // Each bad entry breaks another rule: an unknown type letter, no colon, text after the number,
    // a number too wide for int, no number at all, and a space before the number. "twirl/Level" is
    // sound, and "other/Level" lies outside the prefix.
    const std::pair<const char*, const char*> entries[] = {
        {"twirl/Level", "i:4"},      {"twirl/Kind", "x:1"},   {"twirl/Short", "i"},
        {"twirl/Int", "i:12abc"},    {"twirl/Wide", "i:99999999999"},
        {"twirl/Float", "f:"},       {"twirl/Spaced", "f: 1"}, {"other/Level", "whatever"},
    };
    for (const auto& [key, text] : entries) storage.Write(key, text);
    auto store = Load();
    EXPECT_EQ(store->GetInt("Level"), 4);
    for (const char* key : {"Kind", "Short", "Int", "Wide", "Float", "Spaced"}) {
        EXPECT_FALSE(store->HasKey(key)) << key;
        EXPECT_TRUE(log.HasLine(std::string("Store: the browser's entry \"twirl/") + key +
                                "\" is not a stored value; ignored"));
    }
    // Of the eight entries, six are bad and get one line each.
    EXPECT_EQ(log.lines().size(), 6u) << "other pages' entries are none of the store's business";
    EXPECT_EQ(storage.entries().at("twirl/Kind"), "x:1") << "kept until the game writes that key";
}

TEST_F(WebStoreTest, ARefusedWriteIsLoggedHoldsAndIsWrittenOnceTheBrowserTakesIt) {
    auto store = Load();
    storage.SetRefusing(true);
    store->SetInt("Currency0", 80);
    store->SetInt("Level", 2);
    EXPECT_EQ(log.CountContaining("the browser refused to keep"), 1u) << "one line for the outage, not one per write";
    EXPECT_EQ(store->GetInt("Currency0"), 80);
    // A second store opened on the same storage sees only what was really written, while the first
    // answers from the values it holds.
    EXPECT_FALSE(Load()->HasKey("Currency0")) << "not kept in the browser yet";
    EXPECT_FALSE(store->Flush());

    storage.SetRefusing(false);
    // Flush tries the held changes again and reports whether they were taken; it returned false
    // above while the storage was still refusing.
    EXPECT_TRUE(store->Flush());
    EXPECT_TRUE(log.HasLine("Store: the browser took the changes it had refused"));
    auto reloaded = Load();
    EXPECT_EQ(reloaded->GetInt("Currency0"), 80);
    EXPECT_EQ(reloaded->GetInt("Level"), 2);
}

TEST_F(WebStoreTest, DeleteAllLeavesOtherPagesEntries) {
    storage.Write("other/Level", "7");
    auto store = Load();
    store->SetInt("Level", 1);
    store->SetString("LevelList", "[0]");
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("Level"));
    EXPECT_EQ(storage.entries().size(), 1u);
    EXPECT_EQ(storage.entries().count("other/Level"), 1u);
}

TEST_F(WebStoreTest, AGroupIsWrittenAfterItEndsAndLeavesNoJournal) {
    auto store = Load();
    // Counted after loading, so that only the group's own writes are compared.
    const int before = storage.changes();
    {
        // The inner block ends the group: its writes go out when the transaction is destroyed,
        // before the entries are checked.
        Engine::StoreTransaction transaction(*store);
        store->SetInt("Level", 10);
        store->SetString("LevelList", R"({"levels":[3,4]})");
        EXPECT_EQ(storage.changes(), before) << "nothing reaches the browser inside the group";
    }
    EXPECT_EQ(Entry("Level"), "i:10");
    EXPECT_EQ(Entry("LevelList"), R"(s:{"levels":[3,4]})");
    EXPECT_EQ(storage.entries().count(std::string(WebStore::kJournal)), 0u);
}

// The page closed after the group's journal was written and before all its
// entries were: the next load finishes the group.
TEST_F(WebStoreTest, AnUnfinishedGroupIsFinishedAtTheNextLoad) {
    // The storage holds the state from before the group, so each journaled change shows: Level
    // goes from 9 to 10, LevelList appears and Currency0 disappears.
    storage.Write("twirl/Level", "i:9");
    storage.Write("twirl/Currency0", "i:500");
    Engine::PendingChanges group;
    group.Set("Level", 10);
    group.Set("LevelList", std::string(R"({"levels":[3,4]})"));
    group.Delete("Currency0");
    storage.Write(WebStore::kJournal, WebStore::EncodeJournal(group));
    auto store = Load();
    EXPECT_EQ(store->GetInt("Level"), 10);
    EXPECT_EQ(store->GetString("LevelList"), R"({"levels":[3,4]})");
    EXPECT_FALSE(store->HasKey("Currency0"));
    // The journal has to go once it is applied, or a later load would apply it again over newer
    // values.
    EXPECT_EQ(storage.entries().count(std::string(WebStore::kJournal)), 0u);
}

TEST_F(WebStoreTest, AJournalThatDoesNotReadIsDroppedWithALine) {
    storage.Write("twirl/Level", "i:9");
    storage.Write(WebStore::kJournal, "twirl-journal 1 05:Level");
    auto store = Load();
    // None of the unreadable group is applied, so the entry written before it keeps its value.
    EXPECT_EQ(store->GetInt("Level"), 9);
    EXPECT_TRUE(log.HasLineContaining("unfinished group of changes cannot be read"));
    EXPECT_EQ(storage.entries().count(std::string(WebStore::kJournal)), 0u);
}
