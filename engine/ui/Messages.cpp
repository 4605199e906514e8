/*
 * Looks up interface texts by language and key, and fills numbered placeholders in them. A lookup
 * tries the current language, then the default one, then shows the key itself, logging each gap
 * once. Changes to tables or language raise version_, which lets holders of a shown text notice
 * that it may be stale.
 */
#include "engine/ui/Messages.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Engine::UI {

void Messages::SetTable(const std::string& language, Table table) {
    // A language enters order_ only once; replacing its table keeps its place.
    if (!HasLanguage(language)) order_.push_back(language);
    tables_[language] = std::move(table);
    ++version_;
}

bool Messages::HasLanguage(std::string_view language) const { return tables_.find(language) != tables_.end(); }

const Messages::Table* Messages::TableOf(std::string_view language) const {
    const auto it = tables_.find(language);
    return it == tables_.end() ? nullptr : &it->second;
}

std::string Messages::FirstAvailable(const std::vector<std::string>& tags) const {
    for (const std::string& tag : tags) {
        // Cuts at the first separator: "pt-BR" becomes "pt", while "de" has none and stays whole.
        // The order of tags decides, and an empty result means none matched.
        std::string primary = tag.substr(0, tag.find_first_of("-_"));
        for (char& c : primary)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (HasLanguage(primary)) return primary;
    }
    return {};
}

bool Messages::SetLanguage(std::string_view language) {
    if (!HasLanguage(language)) return false;
    // Choosing the current language again succeeds without raising the version.
    if (language_ != language) {
        language_ = std::string(language);
        ++version_;
    }
    return true;
}

const std::string* Messages::Find(std::string_view language, std::string_view key) const {
    const Table* table = TableOf(language);
    if (!table) return nullptr;
    const auto it = table->find(key);
    return it == table->end() ? nullptr : &it->second;
}

void Messages::LogOnce(std::string_view key, const std::string& line) {
    // emplace reports true only for a new pair, so the same key is logged again after a switch to
    // another language that lacks it.
    if (logged_.emplace(language_, std::string(key)).second) Log::Write(line);
}

std::string Messages::Get(std::string_view key) { return std::string(View(key)); }

// The view points into a table or, in the last case, at the caller's key, so the key must outlive
// it and replacing the table ends it.
std::string_view Messages::View(std::string_view key) {
    if (const std::string* text = Find(language_, key)) return *text;
    if (const std::string* english = Find(kDefaultLanguage, key)) {
        LogOnce(key, fmt::format("Text \"{}\" is missing in language \"{}\"; showing the English text", key, language_));
        return *english;
    }
    LogOnce(key, fmt::format("Text \"{}\" is missing in every language; showing its key", key));
    return key;
}

std::string Messages::Format(std::string_view key, const std::vector<std::string>& args) {
    std::string out;
    FormatInto(key, args, &out);
    return out;
}

void Messages::FormatInto(std::string_view key, std::span<const std::string> args, std::string* shown) {
    const std::string_view pattern = View(key);
    std::string& out = *shown;
    // Neither key nor args may refer to the output string: a missing text makes the key the
    // pattern, and clearing would destroy it.
    out.clear();
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::size_t close = pattern[i] == '{' ? pattern.find('}', i) : std::string::npos;
        // Accepts one or two characters between the braces, so {0} to {99}; "{}" and longer runs
        // stay plain text.
        if (close != std::string::npos && close > i + 1 && close - i <= 3) {
            const std::string_view number(pattern.data() + i + 1, close - i - 1);
            std::size_t index = 0;
            bool digits = true;
            for (char c : number) {
                digits = digits && c >= '0' && c <= '9';
                // Meaningless after a non-digit, but then digits is false and index goes unused.
                index = index * 10 + static_cast<std::size_t>(c - '0');
            }
            // A number without an argument is shown as written: "{2}" with two arguments stays
            // "{2}".
            if (digits && index < args.size()) {
                out += args[index];
                // The loop's increment then steps past the brace. Inserted text is not scanned
                // again, so braces in an argument stay as they are.
                i = close;
                continue;
            }
        }
        out += pattern[i];
    }
}

std::size_t Messages::LongestText(std::initializer_list<std::string_view> keys) const {
    std::size_t longest = 0;
    for (std::string_view key : keys) {
        // The key counts too, since View shows it when no text is found. Lengths are bytes, not
        // characters.
        longest = std::max(longest, key.size());
        for (const auto& [language, table] : tables_)
            if (const auto it = table.find(key); it != table.end()) longest = std::max(longest, it->second.size());
    }
    return longest;
}

// Unlike the overload with keys, this measures only the texts; without tables it gives 0.
std::size_t Messages::LongestText() const {
    std::size_t longest = 0;
    for (const auto& [language, table] : tables_)
        for (const auto& [key, text] : table) longest = std::max(longest, text.size());
    return longest;
}

Messages& Messages::Current() { return World::Current().messages(); }

}  // namespace Engine::UI
