#pragma once
#include <cstdint>
#include <map>
#include <initializer_list>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine::UI {

// The player-visible texts by key, one table per language. Lookups read the
// current language's table; a key that table lacks is taken from the
// default language's (English), and logged once per key and language; a key
// no table has shows as the key itself, also logged once. Each World holds
// one (World::messages()); with no table set every text shows its key.
class Messages {
public:
    static constexpr const char* kDefaultLanguage = "en";
    using Table = std::map<std::string, std::string, std::less<>>;

    // Adds or replaces a language's table.
    void SetTable(const std::string& language, Table table);
    bool HasLanguage(std::string_view language) const;
    // In the order their tables were first set.
    const std::vector<std::string>& languages() const { return order_; }
    const Table* TableOf(std::string_view language) const;

    // The first of the language tags ("de-AT", "tr") whose language has a
    // table, matched by the tag's first part, case aside; empty when none has.
    std::string FirstAvailable(const std::vector<std::string>& tags) const;

    const std::string& language() const { return language_; }
    // A language without a table is refused (false) and the current one kept.
    bool SetLanguage(std::string_view language);
    // Grows with every change of language or table, so shown texts can tell
    // they are out of date.
    std::uint32_t version() const { return version_; }

    std::string Get(std::string_view key);
    // Get without a copy: the text in its table (valid until the tables
    // change), or the key itself when no table has it.
    std::string_view View(std::string_view key);
    // Get with each "{0}", "{1}", ... replaced by the argument of that
    // number; a placeholder without an argument is kept as it stands.
    std::string Format(std::string_view key, const std::vector<std::string>& args);
    // Format into *out, reusing its room.
    void FormatInto(std::string_view key, std::span<const std::string> args, std::string* out);

    // The length in bytes of the longest text any language has for these
    // keys (a key no table has shows as itself), placeholders included; or
    // of every text of every language when no key is given.
    std::size_t LongestText(std::initializer_list<std::string_view> keys) const;
    std::size_t LongestText() const;

    // The current World's messages.
    static Messages& Current();

private:
    const std::string* Find(std::string_view language, std::string_view key) const;
    void LogOnce(std::string_view key, const std::string& line);

    std::map<std::string, Table, std::less<>> tables_;
    std::vector<std::string> order_;
    std::string language_ = kDefaultLanguage;
    std::set<std::pair<std::string, std::string>> logged_;  // language, key
    std::uint32_t version_ = 1;
};

}  // namespace Engine::UI
