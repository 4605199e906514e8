/*
 * Builds the message tables in two steps: the language list is read and checked in full first,
 * then each listed code names the file its table comes from. An error in the list or in one table
 * ends the load, so no partly filled Messages is returned.
 */
#include "authoring/MessageTableLoader.h"

#include <algorithm>

#include "framework/content/ContentFile.h"
#include "framework/content/ContentNode.h"

namespace {

// Codes become file names, so only plain letters pass.
bool IsLanguageCode(const std::string& code) {
    // "en" and "deu" pass; "EN", "e" and "en-us" do not.
    return code.size() >= 2 && code.size() <= 3 &&
           std::all_of(code.begin(), code.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

}  // namespace

std::vector<std::string> MessageTableLoader::ReadLanguages(const Zu::Data::ContentNode& root) {
    root.ExpectOnlyMembers({"languages"});
    const Zu::Data::ContentNode list = root.Array("languages");
    std::vector<std::string> codes;
    for (std::size_t i = 0; i < list.Size(); ++i) {
        const Zu::Data::ContentNode entry = list.At(i);
        std::string code = entry.AsString();
        if (!IsLanguageCode(code)) entry.Fail("expected a language code of two or three lower-case letters");
        if (std::find(codes.begin(), codes.end(), code) != codes.end()) entry.Fail("expected each language once");
        codes.push_back(std::move(code));
    }
    // Checked after the loop, since the default language may stand anywhere in the list; an empty
    // list fails here too.
    if (std::find(codes.begin(), codes.end(), Engine::UI::Messages::kDefaultLanguage) == codes.end())
        list.Fail("expected English (\"en\") among the languages");
    return codes;
}

Engine::UI::Messages::Table MessageTableLoader::ReadTable(const Zu::Data::ContentNode& root) {
    Engine::UI::Messages::Table table;
    for (const std::string& key : root.MemberNames()) table.emplace(key, root.String(key));
    return table;
}

Engine::UI::Messages MessageTableLoader::Load() {
    Engine::UI::Messages messages;
    const Zu::Data::ContentFile languages = Zu::Data::ContentFile::Load(kLanguagesPath);
    // For "de" this reads text/de.json; a table whose code is not listed is not opened.
    for (const std::string& code : ReadLanguages(languages.Root()))
        messages.SetTable(code, ReadTable(Zu::Data::ContentFile::Load("text/" + code + ".json").Root().AsObject()));
    return messages;
}
