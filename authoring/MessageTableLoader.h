#pragma once
#include "engine/ui/Messages.h"

namespace Zu::Data {
class ContentNode;
}

// Reads the game's texts: assets/text/languages.json lists the languages,
//
//   { "languages": ["en", "de", "tr", "ru"] }
//
// (English among them, each a lower-case language code of two or three
// letters), and assets/text/<code>.json holds each one's table, every member
// a key and its text:
//
//   { "language.name": "English", "card.play": "PLAY", "card.level": "LEVEL {0}", ... }
//
// "{0}", "{1}", ... are filled in by the code. Anything else throws
// Zu::Data::ContentError naming the file, the JSON pointer and what was
// expected. The messages start in English.
class MessageTableLoader {
public:
    static constexpr const char* kLanguagesPath = "text/languages.json";

    static Engine::UI::Messages Load();
    // The language codes, checked.
    static std::vector<std::string> ReadLanguages(const Zu::Data::ContentNode& root);
    static Engine::UI::Messages::Table ReadTable(const Zu::Data::ContentNode& root);
};
