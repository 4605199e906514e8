#pragma once
#include "engine/input/PointerEventData.h"

namespace Engine {

// Interfaces a Component implements to hear the pointer on the user
// interface element it sits on. Input finds the element under the pointer
// through the PointerRaycaster, then, for each kind of event, the nearest
// object from that element up through its parents that has an active and
// enabled handler of that kind, and calls every such handler on it.
//
// - down: the pointer went down over the element;
// - drag: it moved while held, after going down over the element;
// - up:   it was released, after going down over the element (wherever it
//         is released);
// - click: it was released over the element that received the press.

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

}  // namespace Engine
