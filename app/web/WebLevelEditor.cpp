/*
 * Fits the level editor's Save and Simulate to a browser page. Install fills the session's setup
 * with callbacks: saving writes the level's text to storage and offers it as a download, and
 * simulating starts a WorkerSimulation. UseKeptEdit is the way back, reading a stored text into
 * the content under the same key, so it has to run before the editor takes its level from there.
 */
#include "app/web/WebLevelEditor.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include <emscripten/emscripten.h>

#include "app/editor/LevelEditorSession.h"
#include "app/sim/LevelFileSave.h"
#include "app/web/WorkerSimulation.h"
#include "authoring/GameContent.h"
#include "authoring/LevelFileWriter.h"
#include "engine/platform/web/WebStorage.h"
#include "engine/ui/Messages.h"
#include "framework/content/ContentError.h"

// In the page: the text as a file the browser downloads.
EM_JS(void, twirl_offer_download, (const char* name, const char* text), {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([UTF8ToString(text)], {type: 'application/json'}));
    link.download = UTF8ToString(name);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
});

namespace {

std::string KeyOf(const std::string& file) { return WebLevelEditor::kKeptPrefix + file; }

}  // namespace

void WebLevelEditor::UseKeptEdit(GameContent& content, int level, const Engine::WebStorage& storage) {
    // The level must be from 1 to the number of levels; the caller sees to that, as nothing is
    // checked here.
    LevelFile& shipped = content.levels[level - 1];
    const std::string key = KeyOf(shipped.file);
    for (const auto& [entry, text] : storage.Entries(key)) {
        // Only an exact match counts, not an entry whose key merely contains this one.
        if (entry != key) continue;
        try {
            // The assignment happens only after Read has returned, so a refused text leaves the
            // shipped level whole.
            shipped = LevelFileSave::Read(text, shipped.file, content);
        } catch (const Zu::Data::ContentError& e) {
            std::printf("twirl: the edit kept in this browser is not used: %s\n", e.what());
        }
    }
}

void WebLevelEditor::Install(LevelEditorSession& session, Engine::WebStorage& storage) {
    LevelEditor::Setup& setup = session.setup();
    setup.savedMessage = "editor.savedInBrowser";
    // An empty string means saved; any other is the message to show. The storage is captured by
    // reference and must outlive the callback.
    setup.save = [&storage](const LevelFile& level) -> std::string {
        const std::string text = LevelFileWriter::Text(level);
        // The download comes first, so the designer is offered the file even when the browser's
        // storage then refuses the write.
        twirl_offer_download(std::filesystem::path(level.file).filename().string().c_str(), text.c_str());
        if (storage.Write(KeyOf(level.file), text)) return {};
        return Engine::UI::Messages::Current().Format("editor.notKeptInBrowser", {level.file});
    };
    setup.simulate = [](const LevelFile& edited, int level, int runs, std::uint64_t seed) {
        return std::make_unique<WorkerSimulation>(edited, level, runs, seed);
    };
}
