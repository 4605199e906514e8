#include "engine/platform/web/WebStore.h"

#include <cctype>
#include <charconv>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Engine {

namespace {

std::string EntryName(std::string_view key) { return std::string(WebStore::kPrefix) + std::string(key); }

bool ParseInt(std::string_view text, int& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && !text.empty();
}

// libc++ 13 has no floating-point from_chars; strtof reads the shortest
// round-trip text that fmt writes (and fmt's "inf" and "nan").
bool ParseFloat(std::string_view text, float& value) {
    const std::string copy(text);
    if (copy.empty() || std::isspace(static_cast<unsigned char>(copy.front()))) return false;
    char* stop = nullptr;
    value = std::strtof(copy.c_str(), &stop);
    return stop == copy.c_str() + copy.size();
}

}  // namespace

WebStore::WebStore(std::unique_ptr<WebStorage> storage) : storage_(std::move(storage)) { Load(); }

void WebStore::Load() {
    for (const auto& [name, text] : storage_->Entries(kPrefix)) {
        const std::string_view key = std::string_view(name).substr(kPrefix.size());
        if (!Decode(key, text))
            Log::Write(fmt::format("Store: the browser's entry \"{}\" is not a stored value; ignored", name));
    }
}

bool WebStore::Decode(std::string_view key, std::string_view text) {
    if (text.size() < 2 || text[1] != ':') return false;
    const std::string_view body = text.substr(2);
    int whole = 0;
    float number = 0.0f;
    switch (text[0]) {
        case 'i':
            if (!ParseInt(body, whole)) return false;
            cache_.SetInt(key, whole);
            return true;
        case 'f':
            if (!ParseFloat(body, number)) return false;
            cache_.SetFloat(key, number);
            return true;
        case 's': cache_.SetString(key, body); return true;
        default: return false;
    }
}

int WebStore::GetInt(std::string_view key, int defaultValue) const { return cache_.GetInt(key, defaultValue); }

float WebStore::GetFloat(std::string_view key, float defaultValue) const {
    return cache_.GetFloat(key, defaultValue);
}

std::string WebStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return cache_.GetString(key, defaultValue);
}

void WebStore::SetInt(std::string_view key, int value) {
    cache_.SetInt(key, value);
    Save(key, fmt::format("i:{}", value));
}

void WebStore::SetFloat(std::string_view key, float value) {
    cache_.SetFloat(key, value);
    Save(key, fmt::format("f:{}", value));
}

void WebStore::SetString(std::string_view key, std::string_view value) {
    cache_.SetString(key, value);
    Save(key, "s:" + std::string(value));
}

bool WebStore::HasKey(std::string_view key) const { return cache_.HasKey(key); }

void WebStore::DeleteKey(std::string_view key) {
    cache_.DeleteKey(key);
    Forget(EntryName(key));
}

void WebStore::DeleteAll() {
    cache_.DeleteAll();
    for (const auto& entry : storage_->Entries(kPrefix)) Forget(entry.first);
}

void WebStore::Save(std::string_view key, const std::string& text) {
    if (!storage_->Write(EntryName(key), text))
        Log::Write(fmt::format("Store: the browser refused to keep \"{}\"; it holds until the page closes", key));
}

void WebStore::Forget(std::string_view entry) {
    if (!storage_->Remove(entry)) Log::Write(fmt::format("Store: the browser refused to remove \"{}\"", entry));
}

}  // namespace Engine
