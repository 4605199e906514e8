#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "authoring/HudLook.h"
#include "authoring/ProgressLook.h"

// The menu canvas's texts, colours and fade times. These defaults are what a
// new look starts with; assets/data/menu_look.json overrides every value
// (see MenuLookLoader).
struct MenuLook {
    struct Fade {
        float appearTime = 0.3f;     // seconds
        float disappearTime = 0.3f;  // seconds
    };
    // The keys of the texts in the message tables (assets/text).
    struct Texts {
        std::string failTitle = "fail.title";
        std::string winTitle = "win.title";
        std::string rewardCaption = "panel.reward";
        std::string restartButton = "fail.tryAgain";
        std::string nextButton = "win.continue";
        std::string loadingTitle = "game.title";
        std::string loadingHint = "loading.hint";
        // The controls hint shown before play, one per touch control.
        std::string tapHint = "hint.tap";
        std::string holdDownHint = "hint.holdDown";
        std::string swipeHint = "hint.swipe";
        std::string swerveHint = "hint.swerve";
        std::string horizontalSwerveHint = "hint.horizontalSwerve";
    };
    struct Colors {
        glm::vec4 backdrop{0.05f, 0.03f, 0.12f, 0.72f};  // dims the level behind a card
        glm::vec4 card{0.99f, 0.97f, 1.0f, 1.0f};
        glm::vec4 cardShadow{0.0f, 0.0f, 0.0f, 0.35f};
        glm::vec4 failAccent{0.93f, 0.33f, 0.42f, 1.0f};
        glm::vec4 winAccent{0.98f, 0.70f, 0.16f, 1.0f};
        glm::vec4 titleText{1.0f, 1.0f, 1.0f, 1.0f};
        glm::vec4 bodyText{0.27f, 0.20f, 0.42f, 1.0f};
        glm::vec4 captionText{0.55f, 0.50f, 0.66f, 1.0f};
        glm::vec4 restartButton{0.30f, 0.72f, 0.38f, 1.0f};
        glm::vec4 nextButton{0.25f, 0.55f, 0.95f, 1.0f};
        glm::vec4 buttonText{1.0f, 1.0f, 1.0f, 1.0f};
        glm::vec4 goldText{0.27f, 0.17f, 0.05f, 1.0f};  // on the gold surfaces: level button, moves, win
        glm::vec4 counterBack{0.13f, 0.08f, 0.28f, 0.78f};
        glm::vec4 counterText{1.0f, 1.0f, 1.0f, 1.0f};
        glm::vec4 coinFace{1.0f, 0.82f, 0.22f, 1.0f};
        glm::vec4 coinRim{0.86f, 0.56f, 0.08f, 1.0f};
        glm::vec4 settingsButton{0.13f, 0.08f, 0.28f, 0.78f};
        glm::vec4 settingsIcon{1.0f, 1.0f, 1.0f, 1.0f};
        glm::vec4 loadingTitle{1.0f, 1.0f, 1.0f, 1.0f};
        glm::vec4 progressTrack{0.0f, 0.0f, 0.0f, 0.30f};
        glm::vec4 progressFill{1.0f, 0.85f, 0.30f, 1.0f};
        glm::vec4 hintBack{0.13f, 0.08f, 0.28f, 0.78f};
        glm::vec4 hintText{1.0f, 1.0f, 1.0f, 1.0f};
        glm::vec4 hintHand{1.0f, 0.94f, 0.82f, 1.0f};
    };
    struct Gradient {
        glm::vec4 top{0.45f, 0.25f, 0.85f, 1.0f};
        glm::vec4 bottom{0.95f, 0.40f, 0.62f, 1.0f};
    };

    Texts texts;
    Colors colors;
    Fade gamePanel;
    Fade failPanel{0.35f, 0.25f};
    Fade winPanel{0.35f, 0.25f};
    Fade loadingPanel{0.15f, 0.35f};
    Fade tutorialPanel{0.4f, 0.2f};
    // The loading screen picks one of these at random each time; at least one.
    std::vector<Gradient> loadingBackgrounds{Gradient{}};
    // The HUD, settings overlay and main menu panels (their own file).
    HudLook hud;
    // Teaching lines, hints, stars, prices and the level map (their own file).
    ProgressLook progress;
};
