#pragma once
#include "engine/core/Component.h"

namespace Engine {
class Camera;
}

// Keeps the horizontal view of the camera on its object the same on every
// screen shape: it derives the vertical field of view and the orthographic
// size from a horizontal field of view and a horizontal half-extent, and
// sets both, so perspective and orthographic cameras fit alike. It refits
// when enabled, when either value changes and whenever the aspect does.
class HorizontalCamera : public Engine::Behaviour {
public:
    // Horizontal field of view, degrees.
    float FieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees);
    // Horizontal half-extent, world units.
    float OrthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float size);

    // Takes the camera on this object if it has none yet and fits it.
    void RefreshCamera();
    void AdjustCamera(float aspect);

    void OnEnable() override;
    void Update() override;

private:
    Engine::Camera* m_camera = nullptr;
    float lastAspect = 0.0f;
    float m_fieldOfView = 60.0f;
    float m_orthographicSize = 5.0f;
};
