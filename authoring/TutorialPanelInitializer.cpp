/*
 * Passes Initialize on to the panel, whose pointer must be set first.
 */
#include "authoring/TutorialPanelInitializer.h"

#include "ui/panels/TutorialPanel.h"

void TutorialPanelInitializer::Initialize() { panel->Initialize(); }
