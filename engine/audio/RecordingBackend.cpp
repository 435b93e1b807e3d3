/*
 * Stands in for a mixer by logging each request and updating a small model of what would be
 * playing. Every playback or volume method goes through record, which stamps the frame and appends
 * an entry that the caller then completes. Looped effects move from loops_ to stoppedLoops_ when
 * stopped; one-shot effects appear in the log alone, since their end is not modelled.
 */
#include "audio/RecordingBackend.h"

#include <algorithm>
#include <sstream>

namespace eng {

RecordingBackend::RecordingBackend(std::function<std::uint64_t()> frameNumber)
    : frameNumber_(std::move(frameNumber)) {}

// Prints just the fields that belong to the kind of call, so unused defaults do not show up in the
// text.
std::string RecordingBackend::Call::line() const {
    std::ostringstream out;
    out << frame << ' ';
    switch (kind) {
        case Kind::MusicPlay: out << "music play " << file << (loop ? " loop" : " once"); break;
        case Kind::MusicStop: out << "music stop"; break;
        case Kind::MusicVolume: out << "music volume " << volume; break;
        case Kind::EffectPlay:
            out << "effect play " << file << (loop ? " loop" : " once") << " pitch " << pitch << " pan " << pan
                << " gain " << gain << " -> " << id;
            break;
        case Kind::EffectStop: out << "effect stop " << id; break;
        case Kind::EffectStopAll: out << "effect stop all"; break;
        case Kind::EffectVolume: out << "effect volume " << volume; break;
    }
    return out.str();
}

// Returns the stored entry so the caller can fill in its details. The reference must not be kept
// past the next record, because a growing vector can move its elements.
RecordingBackend::Call& RecordingBackend::record(Kind kind) {
    Call call;
    // Without a frame source, calls are stamped with frame 0.
    call.frame = frameNumber_ ? frameNumber_() : 0;
    call.kind = kind;
    calls_.push_back(call);
    return calls_.back();
}

void RecordingBackend::playMusic(const std::string& file, bool loop) {
    Call& call = record(Kind::MusicPlay);
    call.file = file;
    call.loop = loop;
    track_ = file;
    musicPlaying_ = true;
}

void RecordingBackend::stopMusic() {
    record(Kind::MusicStop);
    musicPlaying_ = false;
}

void RecordingBackend::setMusicVolume(float volume) {
    record(Kind::MusicVolume).volume = volume;
    musicVolume_ = volume;
}

unsigned RecordingBackend::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    Call& call = record(Kind::EffectPlay);
    call.file = file;
    call.loop = loop;
    call.pitch = pitch;
    call.pan = pan;
    call.gain = gain;
    // Ids count up from 1, which leaves 0 free to mean that nothing played.
    call.id = nextId_++;
    if (loop) loops_[call.id] = file;
    return call.id;
}

void RecordingBackend::stopEffect(unsigned id) {
    record(Kind::EffectStop).id = id;
    auto found = loops_.find(id);
    // The request is logged even when the id is unknown, already stopped or belongs to a one-shot
    // effect; the loop state then stays as it was.
    if (found == loops_.end()) return;
    stoppedLoops_.push_back(found->second);
    loops_.erase(found);
}

void RecordingBackend::stopAllEffects() {
    record(Kind::EffectStopAll);
    for (const auto& [id, file] : loops_) stoppedLoops_.push_back(file);
    loops_.clear();
}

void RecordingBackend::setEffectVolume(float volume) {
    record(Kind::EffectVolume).volume = volume;
    effectVolume_ = volume;
}

int RecordingBackend::count(Kind kind, const std::string& file) const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(),
                                          [&](const Call& c) { return c.kind == kind && c.file == file; }));
}

int RecordingBackend::musicPlayCount(const std::string& file) const { return count(Kind::MusicPlay, file); }

int RecordingBackend::effectPlayCount(const std::string& file) const { return count(Kind::EffectPlay, file); }

// The map is ordered by id, so files come out in the order their loops were started, and a file
// looping twice is listed twice.
std::vector<std::string> RecordingBackend::playingLoops() const {
    std::vector<std::string> files;
    for (const auto& [id, file] : loops_) files.push_back(file);
    return files;
}

bool RecordingBackend::loopStopped(const std::string& file) const {
    return std::find(stoppedLoops_.begin(), stoppedLoops_.end(), file) != stoppedLoops_.end();
}

}  // namespace eng
