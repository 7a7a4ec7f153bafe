#pragma once
// The PC speaker's two sound patterns. On a terminal they become bells; the
// patterns played are remembered so tests can see them.
#include <functional>
#include <vector>

namespace velda {

enum class Sound { pattern_a, pattern_b };

class Speaker {
public:
    // bell: how to ring once (the renderer's beep); empty or disabled = silent.
    explicit Speaker(bool enabled = false, std::function<void()> bell = {})
        : enabled_(enabled), bell_(std::move(bell)) {}
    void play(Sound s);
    const std::vector<Sound>& played() const { return played_; }
    void clear_history() { played_.clear(); }

private:
    bool enabled_;
    std::function<void()> bell_;
    std::vector<Sound> played_;
};

}  // namespace velda
