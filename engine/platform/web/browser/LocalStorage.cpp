/*
 * Connects the WebStorage interface to the page's localStorage through small JavaScript functions.
 * Write and Remove pass pointers with lengths and get 1 or 0 back. Entries receives its matches as
 * one JSON text in malloc memory, which the C++ side parses and frees. JavaScript exceptions are
 * caught in the page and become a 0 or null result.
 */
#include "engine/platform/web/browser/LocalStorage.h"

#include <cstdlib>
#include <memory>

#include <emscripten/emscripten.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

// In the page. The entries under the prefix as a JSON array of [key, text]
// pairs, in memory from malloc; null when storage cannot be read. An entry
// holding a lone surrogate has no UTF-8 form: it is dropped with a console
// line, and the others are kept.
EM_JS(char*, twirl_storage_entries, (const char* prefix, int prefixLength), {
    try {
        const wanted = new TextDecoder().decode(HEAPU8.subarray(prefix, prefix + prefixLength));
        const wellFormed = (text) => {
            for (let i = 0; i < text.length; ++i) {
                const unit = text.charCodeAt(i);
                if (unit >= 0xDC00 && unit <= 0xDFFF) return false;
                if (unit < 0xD800 || unit > 0xDBFF) continue;
                // Past the end charCodeAt gives NaN, which fails both comparisons; the negated
                // test therefore also catches a high surrogate that ends the text.
                const next = text.charCodeAt(++i);
                if (!(next >= 0xDC00 && next <= 0xDFFF)) return false;
            }
            return true;
        };
        const found = [];
        for (let i = 0; i < localStorage.length; ++i) {
            const key = localStorage.key(i);
            // Only keys under the prefix have their text fetched, so other entries of the site are
            // never read or reported.
            const text = key !== null && key.startsWith(wanted) ? localStorage.getItem(key) : null;
            if (text === null) continue;
            // JSON.stringify would write a lone surrogate as an escape that the C++ parser
            // rejects, and one such entry would then cost the whole list.
            if (!wellFormed(key) || !wellFormed(text)) {
                console.warn('twirl: dropped a stored entry that is not valid text: ' + JSON.stringify(key));
                continue;
            }
            found.push([key, text]);
        }
        // JSON escapes a NUL character inside a key or value, so the C string ends only at its own
        // terminator.
        const json = JSON.stringify(found);
        // lengthBytesUTF8 leaves out the terminating NUL, hence the extra byte.
        const size = lengthBytesUTF8(json) + 1;
        const out = _malloc(size);
        stringToUTF8(json, out, size);
        return out;
    } catch (e) {
        return 0;
    }
});

EM_JS(int, twirl_storage_write, (const char* key, int keyLength, const char* text, int textLength), {
    try {
        const decoder = new TextDecoder();
        localStorage.setItem(decoder.decode(HEAPU8.subarray(key, key + keyLength)),
                             decoder.decode(HEAPU8.subarray(text, text + textLength)));
        return 1;
    } catch (e) {
        return 0;
    }
});

EM_JS(int, twirl_storage_remove, (const char* key, int keyLength), {
    try {
        localStorage.removeItem(new TextDecoder().decode(HEAPU8.subarray(key, key + keyLength)));
        return 1;
    } catch (e) {
        return 0;
    }
});

namespace {

int Length(std::string_view text) { return static_cast<int>(text.size()); }

}  // namespace

namespace Engine {

std::vector<WebStorage::Entry> LocalStorage::Entries(std::string_view prefix) const {
    // The page allocated this text with malloc, so it must be released with free, not delete.
    std::unique_ptr<char, decltype(&std::free)> json(twirl_storage_entries(prefix.data(), Length(prefix)), &std::free);
    if (!json) {
        Log::Write("Store: the browser's storage cannot be read");
        return {};
    }
    std::vector<Entry> entries;
    for (const auto& pair : nlohmann::json::parse(json.get())) entries.emplace_back(pair.at(0), pair.at(1));
    return entries;
}

bool LocalStorage::Write(std::string_view key, std::string_view text) {
    return twirl_storage_write(key.data(), Length(key), text.data(), Length(text)) != 0;
}

bool LocalStorage::Remove(std::string_view key) { return twirl_storage_remove(key.data(), Length(key)) != 0; }

}  // namespace Engine
