/*
 * Sets up memory reuse first, then returns RunProgram's exit code.
 */
#include "MemoryTuning.h"
#include "StartupSequence.h"

int main(int argc, char** argv) {
    mirtovan::KeepFreedMemoryForReuse();
    return mirtovan::RunProgram(argc, argv);
}
