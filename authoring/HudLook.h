#pragma once
#include <string>

#include <glm/glm.hpp>

// The look of the level HUD, the settings overlay and the main menu's level
// button and card. These defaults are what a new look starts with;
// assets/data/hud_look.json overrides every value (see HudLookLoader). The
// builders take the shared card, text and button colours from MenuLook.
struct HudLook {
    struct Fade {
        float appearTime = 0.3f;     // seconds
        float disappearTime = 0.3f;  // seconds
    };
    // The keys of the texts in the message tables (assets/text).
    struct Texts {
        std::string movesCaption = "hud.moves";
        std::string goalTitle = "goal.title";
        std::string goalHint = "goal.hint";
        std::string winInfo = "win.amazing";
        std::string settingsTitle = "settings.title";
        std::string soundLabel = "settings.sound";
        std::string musicLabel = "settings.music";
        std::string vibrationLabel = "settings.vibration";
        std::string languageLabel = "settings.language";
        std::string languageName = "language.name";
        std::string restartButton = "settings.restart";
        std::string privacyButton = "settings.privacy";
        std::string ratingButton = "settings.rate";
        std::string playButton = "card.play";
        std::string mainMenuButton = "settings.mainMenu";
        std::string privacyText = "settings.privacyText";
    };
    struct Colors {
        glm::vec4 movesBadge{0.98f, 0.70f, 0.16f, 1.0f};
        glm::vec4 taskSphere{1.0f, 1.0f, 1.0f, 0.16f};
        glm::vec4 completedMark{0.30f, 0.78f, 0.40f, 1.0f};
        glm::vec4 bottomTray{0.13f, 0.08f, 0.28f, 0.55f};
        glm::vec4 goalRibbon{0.25f, 0.55f, 0.95f, 1.0f};
        glm::vec4 infoBack{0.93f, 0.33f, 0.42f, 0.95f};
        glm::vec4 winRibbon{0.98f, 0.70f, 0.16f, 1.0f};
        glm::vec4 confetti{1.0f, 0.92f, 0.45f, 1.0f};
        glm::vec4 settingsRibbon{0.45f, 0.25f, 0.85f, 1.0f};
        glm::vec4 rowBack{0.93f, 0.91f, 0.98f, 1.0f};
        glm::vec4 rowIcon{0.45f, 0.25f, 0.85f, 1.0f};
        glm::vec4 switchTrack{0.82f, 0.80f, 0.88f, 1.0f};
        glm::vec4 knobOn{0.30f, 0.72f, 0.38f, 1.0f};
        glm::vec4 knobOff{0.55f, 0.52f, 0.62f, 1.0f};
        glm::vec4 closeButton{0.93f, 0.33f, 0.42f, 1.0f};
        glm::vec4 levelButton{0.98f, 0.70f, 0.16f, 1.0f};
        glm::vec4 playButton{0.30f, 0.72f, 0.38f, 1.0f};
    };

    // Where a panel sits: a point anchor of the HUD's safe frame (0 to 1
    // each way) and its centre's offset from that point, in canvas units.
    struct Placement {
        glm::vec2 anchor{0.5f, 0.5f};
        glm::vec2 position{0.0f, 0.0f};
    };
    // The messages sit over the top panel, clear of the board and under
    // the coin counter they mostly speak of; the skill bar would draw over
    // anything of the HUD put in the bottom tray.
    struct Placements {
        Placement infoText{{0.5f, 1.0f}, {0.0f, -295.0f}};
        Placement winGameInfoPanel{{0.5f, 1.0f}, {0.0f, -295.0f}};
    };

    Texts texts;
    Colors colors;
    Placements placements;
    Fade upInfoPanel{0.3f, 0.2f};
    Fade downInfoPanel{0.3f, 0.2f};
    Fade firstGoalInfo{0.25f, 0.25f};
    Fade infoText{0.15f, 0.2f};
    Fade winGameInfoPanel{0.2f, 0.3f};
    Fade settingsPanel{0.2f, 0.2f};
    Fade levelInfoPanel{0.25f, 0.2f};
    // Entries of the task list: at least the most tasks a level has.
    int taskEntries = 4;
};
