#include "StartupSequence.h"

int main(int argc, char** argv) {
    return mirtovan::RunProgram(argc, argv);
}
