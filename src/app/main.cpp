#include "app/GameApplication.h"
#include "platform/desktop/HostProgram.h"

int main(int argc, char** argv) {
    return platform::runDesktopProgram(argc, argv, [] { return std::make_unique<GameApplication>(); });
}
