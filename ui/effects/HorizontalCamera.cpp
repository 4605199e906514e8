/*
 * Converts the stored horizontal values into the vertical ones the camera takes; the setters and
 * OnEnable get there through RefreshCamera, while Update calls AdjustCamera directly once the
 * aspect has changed.
 */
#include "ui/effects/HorizontalCamera.h"

#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

void HorizontalCamera::SetFieldOfView(float degrees) {
    if (degrees == m_fieldOfView) return;
    m_fieldOfView = degrees;
    RefreshCamera();
}

void HorizontalCamera::SetOrthographicSize(float size) {
    if (size == m_orthographicSize) return;
    m_orthographicSize = size;
    RefreshCamera();
}

void HorizontalCamera::RefreshCamera() {
    if (!m_camera) m_camera = gameObject().GetComponent<Engine::Camera>();
    AdjustCamera(m_camera->aspect());
}

void HorizontalCamera::AdjustCamera(float aspect) {
    lastAspect = aspect;
    // At aspect 2, 60 degrees across gives tan 30 = 0.577, halved to 0.289, so about 32.2 degrees
    // vertically. A half-extent of 5 becomes 2.5.
    const float halfWidth = std::tan(glm::radians(m_fieldOfView) * 0.5f);
    m_camera->SetFieldOfView(glm::degrees(2.0f * std::atan(halfWidth / aspect)));
    m_camera->SetOrthographicSize(m_orthographicSize / aspect);
}

void HorizontalCamera::OnEnable() { RefreshCamera(); }

void HorizontalCamera::Update() {
    const float aspect = m_camera->aspect();
    if (aspect != lastAspect) AdjustCamera(aspect);
}
