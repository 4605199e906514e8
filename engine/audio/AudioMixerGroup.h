#pragma once
#include <string>

namespace Engine {

class AudioMixer;

// A bus of an AudioMixer: the sources routed to it are summed, filtered and
// scaled by its exposed parameters, then passed to its parent (the master
// group has none and feeds the output). Owned by its mixer; the address is
// stable for the mixer's life.
class AudioMixerGroup {
public:
    const std::string& name() const { return name_; }
    AudioMixer& audioMixer() const { return mixer_; }
    AudioMixerGroup* parent() const { return parent_; }

private:
    friend class AudioMixer;
    AudioMixerGroup(AudioMixer& mixer, std::string name, int index, AudioMixerGroup* parent)
        : mixer_(mixer), name_(std::move(name)), index_(index), parent_(parent) {}

    AudioMixer& mixer_;
    std::string name_;
    int index_;
    AudioMixerGroup* parent_;
};

}  // namespace Engine
