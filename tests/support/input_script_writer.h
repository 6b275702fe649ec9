#pragma once
// Writes an --input script as a player's clicks, four frames apiece, for tests that run the game
// as a program.
#include <sstream>

struct ScriptPoint {
    int x, y;
};

struct InputScriptWriter {
    std::ostringstream text;
    int frame = 2; // frame 1 moves the pointer to the middle of the screen

    InputScriptWriter() { text << "1 move 320 240\n"; }
    void Press(ScriptPoint at, const char* down, const char* up) {
        text << frame << " move " << at.x << ' ' << at.y << '\n';
        text << frame + 1 << ' ' << down << ' ' << at.x << ' ' << at.y << '\n';
        text << frame + 2 << ' ' << up << ' ' << at.x << ' ' << at.y << '\n';
        frame += 4;
    }
    void Click(ScriptPoint at) { Press(at, "left-down", "left-up"); }
    void RightClick(ScriptPoint at) { Press(at, "right-down", "right-up"); }
    // Holds the right button from `from` to `to`, moving in `steps` equal steps, one a frame.
    void RightDrag(ScriptPoint from, ScriptPoint to, int steps) {
        text << frame << " move " << from.x << ' ' << from.y << '\n';
        text << frame + 1 << " right-down " << from.x << ' ' << from.y << '\n';
        frame += 2;
        for (int step = 1; step <= steps; step++)
            text << frame++ << " move " << from.x + (to.x - from.x) * step / steps << ' '
                 << from.y + (to.y - from.y) * step / steps << '\n';
        text << frame << " right-up " << to.x << ' ' << to.y << '\n';
        frame += 2;
    }
    void Move(ScriptPoint at) {
        text << frame << " move " << at.x << ' ' << at.y << '\n';
        frame += 2;
    }
    void Wait(int frames) { frame += frames; }
};
