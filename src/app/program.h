#pragma once
// A run of the game from start to end.
#include <functional>

namespace zolmera {

struct RunHooks {
    // Called once, as soon as the game's first window is on screen: the
    // presentation on a first run, else the start screen.
    std::function<void()> firstWindowShown;
};

int runProgram(int argc, char** argv, const RunHooks& hooks = {});

}  // namespace zolmera
