#pragma once

// A feedback that can be played on demand (a camera shake here; a phone
// build may add device effects behind the same call).
class IFeedbackPlayer {
public:
    virtual ~IFeedbackPlayer() = default;
    virtual void PlayFeedbacks() = 0;
};
