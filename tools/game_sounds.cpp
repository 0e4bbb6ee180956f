#include "game_sounds.h"

#include <cmath>
#include <stdexcept>

namespace {

double pitch(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

// Partials of a small glass or brass bell.
void chime(Sound& sound, double start, double frequency, double amplitude, double decay) {
    sound.bell(start, frequency, amplitude, decay, {{1, 1}, {2.0, 0.35}, {3.01, 0.18}, {4.2, 0.08}});
}

// A tune with its bass line and a closing chord: the start window's music, once its first frame is out.
Sound gameStart() {
    Sound sound(4.0);
    struct Step {
        int note;
        double beats;
    };
    const Step melody[] = {{67, 1}, {72, 1}, {76, 1}, {79, 2}, {76, 1}, {79, 3}, {81, 1},
                           {79, 1}, {77, 1}, {76, 1}, {74, 2}, {79, 2}, {84, 5}};
    const double beat = 0.16;
    double t = 0;
    for (const Step& step : melody) {
        const double length = step.beats * beat;
        sound.tone({.start = t,
                    .length = length,
                    .from = pitch(step.note),
                    .amplitude = 0.32,
                    .envelope = {.attack = 0.01, .decay = 0.5, .release = 0.03},
                    .wave = Wave::Square});
        if (step.beats >= 2) chime(sound, t, pitch(step.note + 12), 0.18, 0.3);
        t += length;
    }
    const Step bass[] = {{48, 3}, {43, 3}, {48, 3}, {41, 4}, {43, 4}, {36, 5}};
    t = 0;
    for (const Step& step : bass) {
        const double length = step.beats * beat;
        sound.tone({.start = t,
                    .length = length,
                    .from = pitch(step.note),
                    .amplitude = 0.4,
                    .envelope = {.attack = 0.01, .decay = 0.6, .release = 0.04},
                    .wave = Wave::Triangle});
        t += length;
    }
    for (int note : {72, 76, 79}) {
        sound.tone({.start = 2.72,
                    .length = 1.2,
                    .from = pitch(note),
                    .amplitude = 0.14,
                    .envelope = {.attack = 0.02, .decay = 0.7, .release = 0.3},
                    .wave = Wave::Square});
    }
    return sound;
}

// A note and its fifth, one step higher for each player: player n's chime, as he registers.
Sound player(int n) {
    const int scale[] = {72, 74, 76, 79, 81, 84};
    Sound sound(0.9);
    const double root = pitch(scale[n - 1]);
    chime(sound, 0, root, 0.6, 0.3);
    chime(sound, 0.12, root * 1.5, 0.5, 0.3);
    return sound;
}

// Two quick key clicks: the start window's player type switched to human or computer.
Sound playerType() {
    Sound sound(0.1);
    for (double start : {0.0, 0.045}) {
        sound.noise(start, 0.02, 1.0, {.attack = 0.0005, .decay = 0.004, .release = 0.005}, 3000, 1.2);
        sound.tone({.start = start,
                    .length = 0.03,
                    .from = 1800,
                    .amplitude = 0.3,
                    .envelope = {.attack = 0.0005, .decay = 0.006}});
    }
    return sound;
}

// A rising blip: a token chosen in the start window.
Sound chooseToken() {
    Sound sound(0.12);
    sound.tone({.start = 0,
                .length = 0.09,
                .from = 250,
                .to = 1100,
                .amplitude = 0.8,
                .envelope = {.attack = 0.002, .decay = 0.03, .release = 0.02}});
    sound.noise(0, 0.02, 0.4, {.attack = 0.0005, .decay = 0.005}, 1500, 1);
    return sound;
}

// A soft knock of a token on the board: each step of a token's walk.
Sound tokenMove() {
    Sound sound(0.08);
    sound.noise(0, 0.05, 1.0, {.attack = 0.001, .decay = 0.012}, 400, 0.8);
    sound.tone({.start = 0,
                .length = 0.06,
                .from = 140,
                .to = 90,
                .amplitude = 0.6,
                .envelope = {.attack = 0.001, .decay = 0.015}});
    sound.noise(0, 0.01, 0.3, {.attack = 0.0005, .decay = 0.002}, 2500, 2);
    return sound;
}

// Two dice tumbling, quick knocks that thin out as they settle: the dice rolled, by a click or a computer.
Sound diceRoll() {
    Sound sound(0.9);
    const double knocks[] = {0.00, 0.07, 0.12, 0.19, 0.23, 0.30, 0.34, 0.39,
                             0.46, 0.50, 0.55, 0.62, 0.66, 0.72, 0.75, 0.79};
    int i = 0;
    for (double t : knocks) {
        const double amplitude = 0.9 * (1 - 0.55 * t / 0.8) * (i % 3 == 1 ? 0.7 : 1.0);
        const double ring = 900 + 150 * ((i * 7) % 5);
        sound.noise(t, 0.03, amplitude, {.attack = 0.0005, .decay = 0.006}, 1800 + 400 * ((i * 3) % 5), 3);
        sound.bell(t, ring, amplitude * 0.35, 0.02, {{1, 1}, {2.3, 0.5}});
        ++i;
    }
    return sound;
}

// A police siren: a player lands on Police, or rolls three doubles in a row.
Sound newPolice() {
    Sound sound(1.45);
    for (auto [octave, amplitude] : {std::pair{1.0, 0.55}, std::pair{0.5, 0.2}}) {
        sound.tone({.start = 0,
                    .length = 1.45,
                    .from = 800 * octave,
                    .amplitude = amplitude,
                    .envelope = {.attack = 0.05, .release = 0.15},
                    .wave = Wave::Square,
                    .vibratoRate = 1.4,
                    .vibratoDepth = 0.27});
    }
    return sound;
}

// A heavy barred door slamming, then its latch: a player is sent to jail.
Sound jailThere() {
    Sound sound(0.9);
    sound.noise(0, 0.04, 0.8, {.attack = 0.0005, .decay = 0.01}, 2500, 1.5);
    sound.bell(0, 180, 0.8, 0.25, {{1, 1}, {2.76, 0.7}, {5.4, 0.5}, {8.93, 0.3}, {13.3, 0.2}});
    sound.tone({.start = 0,
                .length = 0.15,
                .from = 110,
                .to = 70,
                .amplitude = 0.6,
                .envelope = {.attack = 0.001, .decay = 0.05}});
    sound.noise(0.32, 0.02, 0.5, {.attack = 0.0005, .decay = 0.004}, 4000, 2);
    sound.bell(0.32, 420, 0.4, 0.08, {{1, 1}, {2.4, 0.6}, {4.1, 0.3}});
    return sound;
}

// A till, its drawer, its bell and coins: money goes out (every debit), or a computer presses a pay button.
Sound pay() {
    Sound sound(1.0);
    for (double t : {0.0, 0.05}) sound.noise(t, 0.015, 0.6, {.attack = 0.0005, .decay = 0.003}, 3000, 1.5);
    sound.noise(0.05, 0.2, 0.25, {.attack = 0.08, .decay = 0.1, .release = 0.05}, 1200, 0.7);
    chime(sound, 0.22, pitch(96), 0.55, 0.35);
    chime(sound, 0.22, pitch(100), 0.4, 0.3);
    int i = 0;
    for (double t : {0.45, 0.52, 0.58, 0.66}) {
        sound.bell(t, 3000 + 400 * ((i * 3) % 4), 0.25, 0.05, {{1, 1}, {2.4, 0.4}});
        ++i;
    }
    return sound;
}

// A rising glassy arpeggio and a shimmer: money comes in (every credit), or a computer presses "Buy It!".
Sound buy() {
    Sound sound(1.0);
    const int arpeggio[] = {88, 91, 96, 100};
    for (int i = 0; i < 4; ++i) chime(sound, 0.09 * i, pitch(arpeggio[i]), 0.5, 0.25);
    int i = 0;
    for (double t : {0.36, 0.41, 0.47, 0.52, 0.6}) {
        sound.bell(t, 4200 + 500 * ((i * 2) % 5), 0.18, 0.04, {{1, 1}, {2.1, 0.3}});
        ++i;
    }
    return sound;
}

// Three hammer blows: a hotel built from the property card or by a computer.
Sound building() {
    Sound sound(0.95);
    for (double t : {0.0, 0.28, 0.56}) {
        const double amplitude = t > 0.5 ? 1.0 : 0.8;
        sound.tone({.start = t,
                    .length = 0.1,
                    .from = 220,
                    .to = 110,
                    .amplitude = 0.7 * amplitude,
                    .envelope = {.attack = 0.001, .decay = 0.03}});
        sound.noise(t, 0.03, 0.6 * amplitude, {.attack = 0.0005, .decay = 0.006}, 2000, 1);
        sound.bell(t, 1250, 0.35 * amplitude, 0.06, {{1, 1}, {2.7, 0.4}});
    }
    return sound;
}

// A rubber stamp: a property mortgaged.
Sound mortgaged() {
    Sound sound(0.55);
    sound.tone({.start = 0,
                .length = 0.35,
                .from = 95,
                .to = 45,
                .amplitude = 1.0,
                .envelope = {.attack = 0.002, .decay = 0.09}});
    sound.noise(0, 0.12, 0.8, {.attack = 0.001, .decay = 0.03}, 250, 0.7);
    sound.noise(0, 0.02, 0.3, {.attack = 0.0005, .decay = 0.004}, 1500, 1);
    return sound;
}

// A sad trombone, three falling notes and a long wobbling one: a player goes bankrupt.
Sound bankrupt() {
    Sound sound(1.5);
    const int notes[] = {55, 54, 53};
    for (int i = 0; i < 3; ++i) {
        sound.tone({.start = 0.3 * i,
                    .length = 0.28,
                    .from = pitch(notes[i]),
                    .amplitude = 0.6,
                    .envelope = {.attack = 0.03, .release = 0.05},
                    .wave = Wave::Brass});
    }
    sound.tone({.start = 0.9,
                .length = 0.55,
                .from = pitch(52),
                .to = pitch(52) * 0.94,
                .amplitude = 0.6,
                .envelope = {.attack = 0.03, .release = 0.12},
                .wave = Wave::Brass,
                .vibratoRate = 5.5,
                .vibratoDepth = 0.012});
    return sound;
}

}  // namespace

Sound recipe(engine::SoundEffect effect) {
    using engine::SoundEffect;
    switch (effect) {
    case SoundEffect::GameStart: return gameStart();
    case SoundEffect::Player1:
    case SoundEffect::Player2:
    case SoundEffect::Player3:
    case SoundEffect::Player4:
    case SoundEffect::Player5:
    case SoundEffect::Player6:
        return player(static_cast<int>(effect) - static_cast<int>(SoundEffect::Player1) + 1);
    case SoundEffect::PlayerType: return playerType();
    case SoundEffect::ChooseToken: return chooseToken();
    case SoundEffect::TokenMove: return tokenMove();
    case SoundEffect::DiceRoll: return diceRoll();
    case SoundEffect::NewPolice: return newPolice();
    case SoundEffect::JailThere: return jailThere();
    case SoundEffect::Pay: return pay();
    case SoundEffect::Buy: return buy();
    case SoundEffect::Building: return building();
    case SoundEffect::Mortgaged: return mortgaged();
    case SoundEffect::Bankrupt: return bankrupt();
    }
    throw std::invalid_argument("no such sound effect");
}
