/*
 * Synthesises short sound effects and a music loop as mono float samples, and encodes samples as
 * MP3. synthesise picks a recipe by the entry's kind; the recipe allocates a silent buffer and
 * mixes notes or noise into it by addition. writeMp3 then limits the samples, converts them to 16
 * bits and encodes them in memory before it opens the output file. Pitches are counted in
 * semitones from A4, and the noise starts from a fixed seed.
 */
#include "Sound.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Twelve semitones double the frequency: 0 gives 440 Hz, 12 gives 880 and 3 gives about 523.
double noteHz(double semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

// A deterministic noise source, so every run writes the same bytes.
class Noise {
public:
    float next() {
        state_ = state_ * 1664525u + 1013904223u;
        // The upper 24 bits fit a float exactly; dividing by 2 to the 23rd and subtracting 1 maps
        // them to the range from -1 up to, but not including, 1.
        return static_cast<float>(state_ >> 8) / 8388608.0f - 1.0f;
    }

private:
    uint32_t state_ = 12345u;
};

enum class Wave { Sine, Soft, Square };

// The phase counts whole cycles, not radians. Soft mixes in the octave above, with weights that
// sum to 1.
double waveAt(Wave wave, double phase) {
    double s = std::sin(2 * kPi * phase);
    switch (wave) {
        case Wave::Sine: return s;
        case Wave::Soft: return 0.8 * s + 0.2 * std::sin(4 * kPi * phase);
        case Wave::Square: return s >= 0 ? 0.6 : -0.6;
    }
    return s;
}

// Adds one note whose envelope starts and ends at zero (no click at either end).
void addNote(std::vector<float>& out, double start, double length, double hz, double amp, Wave wave,
             double glide = 0) {
    const size_t first = static_cast<size_t>(start * kSampleRate);
    const size_t count = static_cast<size_t>(length * kSampleRate);
    // Short notes get shorter ramps so that attack and release do not overlap: a note of 0.12 s
    // rises for 0.01 s and falls for 0.06 s.
    const double attack = std::min(0.01, length / 4), release = std::min(0.08, length / 2);
    double phase = 0;
    // Whatever would run past the buffer is cut off, so the buffer must be long enough for the
    // fade to finish.
    for (size_t i = 0; i < count && first + i < out.size(); ++i) {
        double t = double(i) / kSampleRate;
        double env = std::min({1.0, t / attack, (length - t) / release});
        env *= std::exp(-1.5 * t / length);
        // The phase is summed sample by sample, so a gliding pitch changes smoothly. A glide of
        // -0.3 ends at 70 % of the starting frequency.
        phase += (hz * (1 + glide * t / length)) / kSampleRate;
        out[first + i] += static_cast<float>(amp * std::max(0.0, env) * waveAt(wave, phase));
    }
}

void addNoise(std::vector<float>& out, double start, double length, double amp, Noise& noise, double smooth) {
    const size_t first = static_cast<size_t>(start * kSampleRate);
    const size_t count = static_cast<size_t>(length * kSampleRate);
    float low = 0;
    for (size_t i = 0; i < count && first + i < out.size(); ++i) {
        double t = double(i) / kSampleRate;
        // Half a sine wave swells from zero to full in the middle and back to zero.
        double env = std::sin(kPi * t / length);
        // A simple low-pass filter: each sample moves by the fraction smooth towards the new noise
        // value. 0.08 gives a dull rush, 0.9 lets nearly everything through.
        low += static_cast<float>(smooth) * (noise.next() - low);
        out[first + i] += static_cast<float>(amp * env) * low;
    }
}

std::vector<float> silence(double seconds) { return std::vector<float>(static_cast<size_t>(seconds * kSampleRate), 0.f); }

// Four bars of a chord progression with a little tune over it; the loop length is whole
// samples and every note ends inside it, so it repeats without a click.
std::vector<float> musicLoop(const Entry& e) {
    const double root = e.number("root", 0), bpm = e.number("tempo", 120);
    const double beat = 60.0 / bpm;
    // Four bars of four beats: at tempo 120 a beat is 0.5 s and the loop lasts 8 s.
    auto out = silence(beat * 16);
    // Semitones from A4 again, so the chords are C, G, A minor and F. The tune holds indexes into
    // the current chord, which keeps it in harmony.
    static const int chords[4][3] = {{3, 7, 10}, {-2, 2, 5}, {0, 3, 7}, {-4, 0, 3}};
    static const int tune[16] = {0, 1, 2, 1, 2, 0, 1, 2, 0, 2, 1, 0, 1, 2, 2, 0};
    for (int bar = 0; bar < 4; ++bar) {
        const int* chord = chords[(bar + static_cast<int>(e.number("shift", 0))) % 4];
        for (int b = 0; b < 4; ++b) {
            double t = (bar * 4 + b) * beat;
            // Each beat gets a bass note two octaves down, a tune note, and a quiet note an octave
            // up on the half beat, read five steps ahead in the tune. The longest parts end at
            // 0.95 of the beat, so the last beat stays inside the loop.
            addNote(out, t, beat * 0.95, noteHz(chord[0] + root - 24), 0.22, Wave::Soft);
            addNote(out, t, beat * 0.5, noteHz(chord[tune[bar * 4 + b]] + root), 0.18, Wave::Sine);
            addNote(out, t + beat / 2, beat * 0.45, noteHz(chord[tune[(bar * 4 + b + 5) % 16]] + root + 12), 0.1,
                    Wave::Sine);
        }
    }
    return out;
}

std::vector<float> melody(const std::vector<int>& notes, double step, double amp, Wave wave, double root) {
    // Notes last 1.6 steps and overlap the next one. The last ends 0.6 of a step after its own
    // slot, so two extra steps leave room for it and a short silence.
    auto out = silence(step * (notes.size() + 2));
    for (size_t i = 0; i < notes.size(); ++i) addNote(out, step * i, step * 1.6, noteHz(notes[i] + root), amp, wave);
    return out;
}

}  // namespace

std::vector<float> synthesise(const Entry& e) {
    const std::string kind = e.get("kind");
    const double pitch = e.number("pitch", 0);
    // Made anew for each sound, so its noise does not depend on what was synthesised before.
    Noise noise;
    if (kind == "click") {
        auto out = silence(0.06);
        addNote(out, 0, 0.05, noteHz(27 + pitch), 0.6, Wave::Sine, -0.3);
        return out;
    }
    if (kind == "pop") {
        auto out = silence(0.15);
        addNote(out, 0, 0.12, noteHz(15 + pitch), 0.6, Wave::Sine, -0.6);
        return out;
    }
    // The pitch is cut to whole semitones here. "seconds" is the step, so the default 0.3 gives a
    // note of 0.48 s in a buffer of 0.9 s.
    if (kind == "tone") return melody({static_cast<int>(pitch)}, e.number("seconds", 0.3), 0.5, Wave::Soft, 0);
    if (kind == "right") return melody({3, 10}, 0.1, 0.5, Wave::Sine, pitch);
    if (kind == "wrong") return melody({-14, -17}, 0.15, 0.35, Wave::Square, pitch);
    if (kind == "success") return melody({3, 7, 10, 15, 19, 22}, 0.1, 0.45, Wave::Soft, pitch);
    if (kind == "fail") return melody({3, 2, 1, -2}, 0.22, 0.4, Wave::Soft, pitch - 12);
    if (kind == "ready") return melody({-2, -2}, 0.18, 0.5, Wave::Sine, pitch);
    if (kind == "go") return melody({10}, 0.4, 0.55, Wave::Soft, pitch);
    if (kind == "whoosh") {
        auto out = silence(0.7);
        addNoise(out, 0, 0.65, 0.5, noise, 0.08);
        // A glide of 1.5 raises the tone to 2.5 times its starting frequency under the noise.
        addNote(out, 0, 0.6, noteHz(-5 + pitch), 0.25, Wave::Sine, 1.5);
        return out;
    }
    if (kind == "bark") {
        auto out = silence(0.5);
        for (double t : {0.0, 0.22}) addNote(out, t, 0.14, noteHz(-10 + pitch), 0.5, Wave::Square, -0.4);
        return out;
    }
    if (kind == "sizzle") {
        auto out = silence(e.number("seconds", 2));
        addNoise(out, 0, e.number("seconds", 2), 0.3, noise, 0.9);
        return out;
    }
    if (kind == "loop") return musicLoop(e);
    throw std::runtime_error(e.source + ": unknown sound kind \"" + kind + "\"");
}

void writeMp3(const std::vector<float>& samples, const std::string& path) {
    std::unique_ptr<lame_global_flags, int (*)(lame_global_flags*)> lame(lame_init(), lame_close);
    if (!lame) throw std::runtime_error("lame cannot start");
    lame_set_num_channels(lame.get(), 1);
    lame_set_in_samplerate(lame.get(), kSampleRate);
    lame_set_out_samplerate(lame.get(), kSampleRate);
    lame_set_mode(lame.get(), MONO);
    lame_set_brate(lame.get(), 96);
    lame_set_quality(lame.get(), 5);
    lame_set_bWriteVbrTag(lame.get(), 0);
    lame_set_write_id3tag_automatic(lame.get(), 0);
    // Fixes the settings made above, so they must all come before it.
    if (lame_init_params(lame.get()) < 0) throw std::runtime_error("lame rejects its settings");
    std::vector<short> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(),
                   [](float s) { return static_cast<short>(std::clamp(s, -1.0f, 1.0f) * 32000); });
    // The worst-case size that LAME documents: 1.25 times the sample count plus 7200 bytes.
    std::vector<unsigned char> mp3(pcm.size() * 5 / 4 + 7200);
    int n = lame_encode_buffer(lame.get(), pcm.data(), pcm.data(), static_cast<int>(pcm.size()), mp3.data(),
                               static_cast<int>(mp3.size()));
    if (n < 0) throw std::runtime_error(path + ": lame failed to encode");
    // The encoder still holds back some samples; flushing appends them after the first n bytes.
    int tail = lame_encode_flush(lame.get(), mp3.data() + n, static_cast<int>(mp3.size()) - n);
    if (tail < 0) throw std::runtime_error(path + ": lame failed to finish");
    // Opened only once encoding has succeeded, so an encoder error leaves an existing file
    // untouched.
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file || std::fwrite(mp3.data(), 1, static_cast<size_t>(n + tail), file.get()) != size_t(n + tail))
        throw std::runtime_error(path + ": cannot write");
}

}  // namespace assetgen
