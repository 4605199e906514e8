#pragma once
#include <string>

#include <glm/glm.hpp>

// The look of what teaches the player and shows progress: the teaching
// lines, the moves warning, the idle hint, the stars, the skill prices and
// the level map. These defaults are what a new look starts with;
// assets/data/progress_look.json overrides every value (ProgressLookLoader).
struct ProgressLook {
    // The keys of the texts in the message tables (assets/text).
    struct Texts {
        // Shown once per player each, in the line under the top panel.
        std::string tapLine = "teach.tap";
        std::string specialLine = "teach.special";
        std::string skillLine = "teach.skill";
        // Shown when a skill charge has been bought.
        std::string skillBought = "skills.bought";
        std::string goalMovesCaption = "goal.moves";
        std::string hintsLabel = "settings.hints";
    };
    struct Colors {
        glm::vec4 movesWarning{0.93f, 0.26f, 0.30f, 1.0f};
        glm::vec4 hintGlow{1.0f, 1.0f, 0.75f, 1.0f};
        glm::vec4 starLit{1.0f, 0.82f, 0.20f, 1.0f};
        glm::vec4 starDim{0.0f, 0.0f, 0.0f, 0.15f};
        glm::vec4 lineBack{0.13f, 0.08f, 0.28f, 0.85f};
        glm::vec4 lineText{1.0f, 1.0f, 1.0f, 1.0f};
        glm::vec4 priceText{0.22f, 0.18f, 0.32f, 1.0f};
        glm::vec4 mapWon{0.13f, 0.50f, 0.25f, 1.0f};
        glm::vec4 mapCurrent{0.75f, 0.30f, 0.0f, 1.0f};
        glm::vec4 mapLocked{0.38f, 0.36f, 0.45f, 1.0f};
    };

    Texts texts;
    Colors colors;
    // The moves badge warns from this many moves left.
    int warningMoves = 5;
    // Seconds without a move before a hint shows.
    float hintDelay = 5.0f;
    // How much faster a tapped win sequence plays out.
    float skipSpeed = 4.0f;
};
