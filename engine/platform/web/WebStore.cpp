/*
 * Keeps the player's values in a memory cache and mirrors each change to the browser's storage.
 * Opening the store finishes a leftover journal and then fills the cache. A setter or delete
 * updates cache_ for readers and pending_ for the storage, then calls Change, which flushes unless
 * a group is open. Flush encodes the pending changes, through a journal when needed, and clears
 * them only once the storage has taken them all.
 */
#include "engine/platform/web/WebStore.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <type_traits>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Printable.h"

namespace Engine {

namespace {

constexpr std::string_view kJournalHeader = "twirl-journal 1 ";

std::string EntryName(std::string_view key) { return std::string(WebStore::kPrefix) + std::string(key); }

bool ParseInt(std::string_view text, int& value) {
    const char* end = text.data() + text.size();
    // from_chars stops at the first character it cannot use, so comparing stop with end rejects
    // trailing text such as "30x".
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && !text.empty();
}

// libc++ 13 has no floating-point from_chars; strtof reads the shortest
// round-trip text that fmt writes (and fmt's "inf" and "nan").
bool ParseFloat(std::string_view text, float& value) {
    // strtof needs a terminating NUL, which a string_view does not promise. It also skips leading
    // spaces, so those are turned away first to accept only text that is a number from its first
    // character.
    const std::string copy(text);
    if (copy.empty() || std::isspace(static_cast<unsigned char>(copy.front()))) return false;
    char* stop = nullptr;
    value = std::strtof(copy.c_str(), &stop);
    return stop == copy.c_str() + copy.size();
}

// "<length>:<bytes>" from the front of text; false when text does not start
// with one.
bool TakeField(std::string_view& text, std::string_view* field) {
    const std::size_t colon = text.find(':');
    std::size_t length = 0;
    // At most nine digits are allowed before the colon, so the length cannot overflow.
    if (colon == std::string_view::npos || colon == 0 || colon > 9) return false;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + colon, length);
    // The colon lies inside text, so the subtraction cannot wrap. "4:i:30" passes with length 4
    // and four bytes left; "5:i:30" fails.
    if (error != std::errc() || stop != text.data() + colon || length > text.size() - colon - 1) return false;
    *field = text.substr(colon + 1, length);
    text.remove_prefix(colon + 1 + length);
    return true;
}

// The length counts bytes and is read before the content, so keys and strings may hold colons,
// dashes or digits without being escaped.
std::string Field(std::string_view bytes) { return fmt::format("{}:{}", bytes.size(), bytes); }

}  // namespace

WebStore::WebStore(std::unique_ptr<WebStorage> storage) : storage_(std::move(storage)) { Load(); }

void WebStore::Load() {
    // Replay must come first, so that the entries read below already include the changes it
    // applies.
    Replay();
    for (const auto& [name, text] : storage_->Entries(kPrefix)) {
        const std::string_view key = std::string_view(name).substr(kPrefix.size());
        StoreValue value;
        if (DecodeValue(text, &value))
            cache_.Set(key, std::move(value));
        else
            Log::Write(fmt::format("Store: the browser's entry \"{}\" is not a stored value; ignored", Printable(name)));
    }
}

// A journal left by a page that closed in the middle of a group: its changes
// are applied now, so the group is whole.
void WebStore::Replay() {
    for (const auto& [name, text] : storage_->Entries(kJournal)) {
        // Entries matches by prefix, so a longer name that merely begins like the journal's can
        // turn up here and must be left alone.
        if (name != kJournal) continue;
        PendingChanges changes;
        if (!DecodeJournal(text, &changes)) {
            Log::Write("Store: the browser's unfinished group of changes cannot be read; dropped it");
        } else if (!Apply(changes)) {
            journalLeft_ = true;
            Log::Write("Store: the browser refused to finish an earlier group of changes; it is tried again later");
            return;
        }
        // Reached for an unreadable journal as well as an applied one. If the removal is refused,
        // the flag makes the next flush write its own journal over this one.
        if (!storage_->Remove(kJournal)) journalLeft_ = true;
    }
}

std::string WebStore::EncodeValue(const StoreValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int>) return fmt::format("i:{}", v);
            if constexpr (std::is_same_v<T, float>) return fmt::format("f:{}", v);
            if constexpr (std::is_same_v<T, std::string>) return "s:" + v;
        },
        value);
}

bool WebStore::DecodeValue(std::string_view text, StoreValue* value) {
    // Two characters are enough: "s:" is a valid empty string, while "i:" and "f:" fail later in
    // their number parsers.
    if (text.size() < 2 || text[1] != ':') return false;
    const std::string_view body = text.substr(2);
    int whole = 0;
    float number = 0.0f;
    switch (text[0]) {
        case 'i':
            if (!ParseInt(body, whole)) return false;
            *value = whole;
            return true;
        case 'f':
            if (!ParseFloat(body, number)) return false;
            *value = number;
            return true;
        case 's': *value = std::string(body); return true;
        default: return false;
    }
}

// The header, "1" or "0" for whether everything is deleted first, then per
// change its key and its entry text as length-prefixed fields; a deleted key
// has "-" for its text.
std::string WebStore::EncodeJournal(const PendingChanges& changes) {
    // Setting "score" to 30 without a clear adds "0", "5:score" and "4:i:30" after the header;
    // deleting it adds "5:score-" instead.
    std::string text(kJournalHeader);
    text += changes.clearsAll() ? '1' : '0';
    for (const auto& [key, value] : changes.changes()) text += Field(key) + (value ? Field(EncodeValue(*value)) : "-");
    return text;
}

// Changes are added as they are read, so after a false return the output may hold the first part
// of the journal and must not be applied.
bool WebStore::DecodeJournal(std::string_view text, PendingChanges* changes) {
    if (!text.starts_with(kJournalHeader)) return false;
    text.remove_prefix(kJournalHeader.size());
    if (text.empty() || (text[0] != '0' && text[0] != '1')) return false;
    if (text[0] == '1') changes->DeleteAll();
    text.remove_prefix(1);
    while (!text.empty()) {
        std::string_view key;
        std::string_view entry;
        StoreValue value;
        if (!TakeField(text, &key)) return false;
        // A field starts with a digit, so a dash here can only mark a deleted key.
        if (text.starts_with('-')) {
            text.remove_prefix(1);
            changes->Delete(key);
        } else if (TakeField(text, &entry) && DecodeValue(entry, &value)) {
            changes->Set(key, std::move(value));
        } else {
            return false;
        }
    }
    return true;
}

int WebStore::GetInt(std::string_view key, int defaultValue) const { return cache_.GetInt(key, defaultValue); }

float WebStore::GetFloat(std::string_view key, float defaultValue) const {
    return cache_.GetFloat(key, defaultValue);
}

std::string WebStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return cache_.GetString(key, defaultValue);
}

std::string_view WebStore::ViewString(std::string_view key, std::string_view defaultValue) const {
    return cache_.ViewString(key, defaultValue);
}

void WebStore::SetInt(std::string_view key, int value) {
    // The cache changes whether or not the browser accepts the write, so readers see the new value
    // at once. The other setters and the deletes follow the same order.
    cache_.SetInt(key, value);
    pending_.Set(key, value);
    Change();
}

void WebStore::SetFloat(std::string_view key, float value) {
    cache_.SetFloat(key, value);
    pending_.Set(key, value);
    Change();
}

void WebStore::SetString(std::string_view key, std::string_view value) {
    cache_.SetString(key, value);
    pending_.SetString(key, value);
    Change();
}

bool WebStore::HasKey(std::string_view key) const { return cache_.HasKey(key); }

void WebStore::DeleteKey(std::string_view key) {
    cache_.DeleteKey(key);
    pending_.Delete(key);
    Change();
}

void WebStore::DeleteAll() {
    cache_.DeleteAll();
    pending_.DeleteAll();
    Change();
}

void WebStore::BeginGroup() { ++groupDepth_; }

void WebStore::EndGroup() {
    // Groups nest, and only the outermost end flushes: two begins need two ends. An end without a
    // begin is ignored and cannot push the depth below zero.
    if (groupDepth_ > 0 && --groupDepth_ == 0) Flush();
}

void WebStore::Change() {
    if (groupDepth_ == 0) Flush();
}

bool WebStore::Flush() {
    if (pending_.empty()) return true;
    // One plain change is whole by itself; more need the journal.
    const bool journal = journalLeft_ || pending_.size() > 1 || pending_.clearsAll();
    // The journal must be stored before the first entry is touched. If it is refused, Apply is
    // skipped and the entries stay as they were.
    bool stored = !journal || storage_->Write(kJournal, EncodeJournal(pending_));
    // Noted before Apply runs, so a refusal halfway through still leaves the store aware of the
    // journal.
    journalLeft_ = journalLeft_ || (journal && stored);
    stored = stored && Apply(pending_);
    // The assignment inside is intended: a refused removal makes stored false, so the changes stay
    // pending and the whole flush is repeated later.
    if (stored && journalLeft_) journalLeft_ = !(stored = storage_->Remove(kJournal));
    if (stored) {
        if (failing_) Log::Write("Store: the browser took the changes it had refused");
        pending_.clear();
        failing_ = false;
        return true;
    }
    // failing_ limits the log to one line per run of refusals, however many flushes fail, and one
    // more when the storage recovers.
    if (!failing_)
        Log::Write(fmt::format("Store: the browser refused to keep {} changes; they hold and are tried again later",
                               pending_.size()));
    failing_ = true;
    return false;
}

// Repeating this after a partial run gives the same end state, since each step sets or removes a
// named entry. Both Replay and a retried Flush depend on that. The clearing pass does not touch
// the journal, whose name lies outside kPrefix.
bool WebStore::Apply(const PendingChanges& changes) {
    if (changes.clearsAll())
        for (const auto& entry : storage_->Entries(kPrefix))
            if (!storage_->Remove(entry.first)) return false;
    for (const auto& [key, value] : changes.changes())
        if (!(value ? storage_->Write(EntryName(key), EncodeValue(*value)) : storage_->Remove(EntryName(key))))
            return false;
    return true;
}

}  // namespace Engine
