/*
 * Resets the row of stars, then lights it through timed ticks that share the counter lit.
 */
#include "ui/panels/WinStars.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "engine/rx/Rx.h"
#include "engine/ui/Image.h"
#include "framework/core/AudioID.h"
#include "framework/core/MainManager.h"
#include "ui/widgets/ZuButton.h"

void WinStars::Play() {
    lit = 0;
    for (Engine::UI::Image* star : Stars) star->SetColor(dimColor);
    // Capped so that LightNext stays inside Stars: 5 earned with 3 stars gives 3 ticks.
    const int count = std::min(earned, static_cast<int>(Stars.size()));
    lighting = Engine::Rx::Interval(kStarInterval, count, *this, [this] { LightNext(); }, Engine::TimeBase::Unscaled);
}

void WinStars::LightNext() {
    const auto index = static_cast<std::size_t>(lit++);
    Stars[index]->SetColor(litColor);
    // Punches may be shorter than Stars; the remaining stars light without one.
    if (index < Punches.size()) Punches[index]->Punch();
    if (auto* audio = Zu::Managers::MainManager::Instance()->AudioManager()) audio->PlayAudio(AudioID::Star);
}
