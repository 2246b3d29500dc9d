// Synthesises the opening jingle TVDEMO.WAV and the short ding played when a
// wave file is missing. Only + - * / and floor are used on doubles, so every
// machine with IEEE arithmetic writes the same bytes.
// Usage: jingle <output-folder>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int Rate = 22050;
constexpr double Pi = 3.14159265358979323846;
constexpr double BeatSeconds = 0.5; // 120 beats a minute
constexpr int Beat = int(Rate * BeatSeconds);

// sin(2 pi phase), from a Taylor series on a quarter wave.
double sine(double phase) {
    double x = phase - std::floor(phase);
    if (x >= 0.75)
        x -= 1.0;
    else if (x >= 0.25)
        x = 0.5 - x;
    const double y = 2.0 * Pi * x;
    const double y2 = y * y;
    double term = y, sum = y;
    for (int n = 3; n <= 13; n += 2) {
        term = -term * y2 / double((n - 1) * n);
        sum += term;
    }
    return sum;
}

double triangle(double phase) {
    const double x = phase - std::floor(phase);
    return x < 0.5 ? 4.0 * x - 1.0 : 3.0 - 4.0 * x;
}

double frequency(int midi) {
    static const double octaveFour[12] = {261.6255653005986, 277.1826309768721, 293.6647679174076,
                                          311.1269837220809, 329.6275569128699, 349.2282314330039,
                                          369.9944227116344, 391.9954359817493, 415.3046975799451,
                                          440.0000000000000, 466.1637615180899, 493.8833012561241};
    double f = octaveFour[midi % 12];
    for (int octave = midi / 12 - 1; octave > 4; --octave)
        f *= 2.0;
    for (int octave = midi / 12 - 1; octave < 4; ++octave)
        f /= 2.0;
    return f;
}

// Deterministic white noise in [-1, 1).
class Noise {
public:
    double next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return double(state_) / 2147483648.0 - 1.0;
    }

private:
    std::uint32_t state_ = 0x2002u;
};

struct Envelope {
    double attack;  // seconds to full level
    double decay;   // seconds from full level down to sustain
    double sustain; // level held while the note lasts
    double release; // seconds to silence after the note
};

double envelopeAt(const Envelope &e, double t, double length) {
    double level;
    if (t < e.attack)
        level = t / e.attack;
    else if (t < e.attack + e.decay)
        level = 1.0 - (1.0 - e.sustain) * (t - e.attack) / e.decay;
    else
        level = e.sustain;
    if (t > length) {
        const double r = 1.0 - (t - length) / e.release;
        level = r > 0 ? level * r * r : 0.0;
    }
    return level;
}

struct Note {
    double beat;   // start, in beats from the beginning
    double length; // in beats
    int midi;
};

using Track = std::vector<double>;

template <typename Voice>
void addNote(Track &track, const Note &note, double gain, const Envelope &env, Voice voice) {
    const int start = int(note.beat * Beat);
    const double length = note.length * BeatSeconds;
    const int samples = int((length + env.release) * Rate);
    const double f = frequency(note.midi);
    for (int i = 0; i < samples && start + i < int(track.size()); ++i) {
        const double t = double(i) / Rate;
        track[start + i] += gain * envelopeAt(env, t, length) * voice(f * t, t);
    }
}

// A round, slightly reedy lead with a late, gentle vibrato.
double lead(double cycles, double t) {
    const double depth = t < 0.15 ? 0.0 : 0.004 * (t < 0.4 ? (t - 0.15) / 0.25 : 1.0);
    const double phase = cycles + depth * sine(5.5 * t) * 10.0;
    return sine(phase) + 0.28 * sine(2.0 * phase) + 0.12 * sine(3.0 * phase) + 0.05 * sine(4.0 * phase);
}

double bass(double cycles, double) {
    return 0.8 * triangle(cycles) + 0.35 * sine(cycles);
}

double pluck(double cycles, double) {
    return sine(cycles) + 0.3 * sine(2.0 * cycles);
}

void addKick(Track &track, double beat, double gain) {
    const int start = int(beat * Beat);
    double phase = 0;
    for (int i = 0; i < int(0.25 * Rate) && start + i < int(track.size()); ++i) {
        const double t = double(i) / Rate;
        const double f = 48.0 + 110.0 * (t < 0.06 ? 1.0 - t / 0.06 : 0.0);
        phase += f / Rate;
        const double env = t < 0.004 ? t / 0.004 : (1.0 - t / 0.25) * (1.0 - t / 0.25);
        track[start + i] += gain * env * sine(phase);
    }
}

void addSnare(Track &track, Noise &noise, double beat, double gain) {
    const int start = int(beat * Beat);
    const double length = 0.16;
    double previous = 0;
    for (int i = 0; i < int(length * Rate) && start + i < int(track.size()); ++i) {
        const double t = double(i) / Rate;
        const double n = noise.next();
        const double bright = n - 0.5 * previous;
        previous = n;
        const double fade = 1.0 - t / length;
        const double env = t < 0.002 ? t / 0.002 : fade * fade * fade;
        track[start + i] += gain * env * (0.7 * bright + 0.5 * sine(185.0 * t) * fade);
    }
}

void addHat(Track &track, Noise &noise, double beat, double gain, double length) {
    const int start = int(beat * Beat);
    double previous = 0;
    for (int i = 0; i < int(length * Rate) && start + i < int(track.size()); ++i) {
        const double t = double(i) / Rate;
        const double n = noise.next();
        const double high = n - previous; // a first difference keeps only the hiss
        previous = n;
        const double fade = 1.0 - t / length;
        track[start + i] += gain * fade * fade * high;
    }
}

// Scales the mix to a safe peak and fades its last moments out.
std::vector<std::int16_t> master(const Track &mix, double peakLevel, double fadeSeconds) {
    double peak = 0;
    for (double s : mix)
        peak = std::fmax(peak, std::fabs(s));
    const double scale = peak > 0 ? peakLevel * 32767.0 / peak : 0.0;
    const int fade = int(fadeSeconds * Rate);
    std::vector<std::int16_t> pcm(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i) {
        double s = mix[i] * scale;
        const std::size_t left = mix.size() - i;
        if (left < std::size_t(fade)) s *= double(left) / fade;
        pcm[i] = std::int16_t(std::floor(s + 0.5));
    }
    return pcm;
}

Track jingle() {
    // Eight bars in C major, then a ringing final chord.
    Track melodyTrack(std::size_t(32 * Beat + 2 * Rate), 0.0);
    Track bassTrack(melodyTrack.size(), 0.0), chords(melodyTrack.size(), 0.0), drums(melodyTrack.size(), 0.0);

    const Note melody[] = {
        // bar 1, C
        {0, 1, 76},
        {1, 0.5, 79},
        {1.5, 0.5, 76},
        {2, 1, 84},
        {3, 1, 79},
        // bar 2, Am
        {4, 0.5, 81},
        {4.5, 0.5, 79},
        {5, 1, 76},
        {6, 1.5, 72},
        {7.5, 0.5, 74},
        // bar 3, F
        {8, 1, 77},
        {9, 0.5, 81},
        {9.5, 0.5, 77},
        {10, 1, 84},
        {11, 1, 81},
        // bar 4, G
        {12, 0.5, 79},
        {12.5, 0.5, 81},
        {13, 0.5, 79},
        {13.5, 0.5, 77},
        {14, 1, 74},
        {15, 1, 71},
        // bar 5, C
        {16, 1, 76},
        {17, 0.5, 79},
        {17.5, 0.5, 76},
        {18, 1, 84},
        {19, 1, 88},
        // bar 6, Am
        {20, 0.5, 86},
        {20.5, 0.5, 84},
        {21, 1, 81},
        {22, 1, 76},
        {23, 1, 81},
        // bar 7, Dm then G
        {24, 0.5, 77},
        {24.5, 0.5, 81},
        {25, 1, 86},
        {26, 0.5, 83},
        {26.5, 0.5, 81},
        {27, 1, 79},
        // bar 8, C
        {28, 1.5, 84},
        {29.5, 0.5, 79},
        {30, 0.5, 76},
        {30.5, 0.5, 79},
        {31, 1, 84},
        // bar 9: the last note rings
        {32, 3, 88},
    };
    const Envelope leadEnv{0.012, 0.14, 0.7, 0.09};
    for (const Note &n : melody)
        addNote(melodyTrack, {n.beat, n.length * 0.92, n.midi}, 0.34, leadEnv, lead);

    // Roots of the harmony, two beats at a time, and the chord tones above them.
    struct Harmony {
        int root;     // bass root, around C3
        int tones[3]; // triad around C5
    };
    const Harmony C{48, {64, 67, 72}}, Am{45, {64, 69, 72}}, F{41, {65, 69, 72}}, G{43, {62, 67, 71}},
        Dm{50, {62, 65, 69}};
    const Harmony halves[] = {C, C, Am, Am, F, F, G, G, C, C, Am, Am, Dm, G, C, C};

    const Envelope bassEnv{0.006, 0.2, 0.55, 0.06};
    const Envelope pluckEnv{0.004, 0.12, 0.0, 0.05};
    for (int half = 0; half < 16; ++half) {
        const Harmony &h = halves[half];
        const double at = half * 2.0;
        // Root, then the fifth or the octave: a bouncing bass.
        addNote(bassTrack, {at, 0.8, h.root}, 0.42, bassEnv, bass);
        addNote(bassTrack, {at + 1, 0.8, h.root + (half % 2 ? 7 : 12)}, 0.36, bassEnv, bass);
        // Short chords on the off-beats.
        for (double off : {0.5, 1.5})
            for (int tone : h.tones)
                addNote(chords, {at + off, 0.25, tone}, 0.07, pluckEnv, pluck);
    }
    addNote(bassTrack, {32, 3, 36}, 0.45, {0.006, 0.4, 0.5, 0.4}, bass);
    for (int tone : C.tones)
        addNote(chords, {32, 3, tone}, 0.08, {0.01, 0.6, 0.35, 0.4}, pluck);

    Noise noise;
    for (int bar = 0; bar < 8; ++bar) {
        const double at = bar * 4.0;
        addKick(drums, at, 0.55);
        addKick(drums, at + 2, 0.5);
        if (bar % 4 == 3) {
            addKick(drums, at + 2.5, 0.35);
            addSnare(drums, noise, at + 1, 0.22);
            for (double fill : {3.0, 3.25, 3.5, 3.75})
                addSnare(drums, noise, at + fill, 0.13 + 0.03 * (fill - 3.0) * 4.0);
        } else {
            addSnare(drums, noise, at + 1, 0.22);
            addSnare(drums, noise, at + 3, 0.22);
        }
        for (int eighth = 0; eighth < 8; ++eighth)
            addHat(drums, noise, at + eighth * 0.5, eighth % 2 ? 0.07 : 0.04, 0.05);
    }
    addKick(drums, 32, 0.6);
    addHat(drums, noise, 32, 0.05, 1.6); // a soft cymbal

    // A light echo three eighths behind softens the lead.
    Track mix(melodyTrack.size(), 0.0);
    const int echo = Beat * 3 / 2;
    for (std::size_t i = 0; i < mix.size(); ++i) {
        const double wet = i >= std::size_t(echo) ? 0.25 * melodyTrack[i - echo] : 0.0;
        mix[i] = melodyTrack[i] + wet + bassTrack[i] + chords[i] + drums[i];
    }
    return mix;
}

// The short sound of ours standing for the system's default sound: a soft bell.
Track ding() {
    Track out(std::size_t(0.6 * Rate), 0.0);
    double level = 1.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / Rate;
        const double attack = t < 0.003 ? t / 0.003 : 1.0;
        out[i] = attack * level * (sine(1318.51 * t) + 0.3 * sine(2.0 * 1318.51 * t) * level);
        level *= 0.99975;
    }
    return out;
}

void put16(std::string &s, unsigned v) {
    s += char(v & 0xFF);
    s += char((v >> 8) & 0xFF);
}
void put32(std::string &s, std::uint32_t v) {
    put16(s, v & 0xFFFF);
    put16(s, v >> 16);
}

bool writeWave(const std::string &path, const std::vector<std::int16_t> &pcm) {
    const std::uint32_t dataBytes = std::uint32_t(pcm.size() * 2);
    std::string out = "RIFF";
    put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, Rate);
    put32(out, Rate * 2);
    put16(out, 2);
    put16(out, 16);
    out += "data";
    put32(out, dataBytes);
    for (std::int16_t s : pcm)
        put16(out, std::uint16_t(s));
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data(), std::streamsize(out.size()));
    return bool(file);
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output-folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    if (!writeWave(folder + "/TVDEMO.WAV", master(jingle(), 0.85, 0.3)) ||
        !writeWave(folder + "/ding.wav", master(ding(), 0.6, 0.05))) {
        std::fprintf(stderr, "jingle: cannot write into %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
