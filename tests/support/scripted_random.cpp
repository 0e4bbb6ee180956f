#include "scripted_random.h"

double ScriptedGenerator::next() {
    if (script.empty()) return fallback.next();
    const double rnd = script.front();
    script.pop_front();
    return rnd;
}

void ScriptedGenerator::pushDie(int face) {
    // value mod 6 + 1 == face for value == face - 1 + 6 (7..12 is inside 1..10000).
    pushDraw10000(face - 1 + 6);
}
