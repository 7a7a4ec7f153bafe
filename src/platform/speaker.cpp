#include "platform/speaker.h"

namespace velda {

void Speaker::play(Sound s) {
    played_.push_back(s);
    if (played_.size() > 1000) played_.erase(played_.begin(), played_.begin() + 500);
    // Pattern A is the error's double beep; B is a single chime.
    if (enabled_ && bell_) {
        bell_();
        if (s == Sound::pattern_a) bell_();
    }
}

}  // namespace velda
