#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

// Test helpers for the lifecycle: a Probe writes each call it receives as
// "label.Call" into a shared Journal, and runs optional actions from its
// per-frame calls.
struct Journal {
    std::vector<std::string> entries;
    // Per-frame calls (FixedUpdate, Update, LateUpdate) are noise for tests
    // about activation and destruction.
    bool recordFrames = true;

    void Add(const std::string& label, const char* call, bool perFrame) {
        if (!perFrame || recordFrames) entries.push_back(label + "." + call);
    }
    std::vector<std::string> Take() { return std::exchange(entries, {}); }
    int Count(const std::string& entry) const {
        int n = 0;
        for (const auto& e : entries) n += e == entry ? 1 : 0;
        return n;
    }
};

class Probe : public Engine::Behaviour {
public:
    Probe(Journal& journal, std::string label, bool enabled = true) : journal_(journal), label_(std::move(label)) {
        SetEnabled(enabled);
    }

    const std::string& label() const { return label_; }

    std::function<void()> onUpdate;
    std::function<void()> onDestroy;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate", true); }
    void Update() override {
        Note("Update", true);
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Note("LateUpdate", true); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override {
        Note("OnDestroy");
        if (onDestroy) onDestroy();
    }
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }
    void OnTransformParentChanged() override { Note("OnTransformParentChanged"); }

private:
    void Note(const char* call, bool perFrame = false) { journal_.Add(label_, call, perFrame); }

    Journal& journal_;
    std::string label_;
};

// A second component type, for queries that must tell types apart.
class Marker : public Engine::Component {
public:
    explicit Marker(std::string label) : label(std::move(label)) {}
    std::string label;
};
