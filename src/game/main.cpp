// The entry point of each of the four programs.
#include "game/startup.h"

int main(int argc, char** argv) {
    VarnaporMain(argc, argv);
}
