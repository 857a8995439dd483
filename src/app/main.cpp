#include "app/StartupSequence.h"
#include "platform/MemoryTuning.h"

int main(int argc, char** argv) {
    mirtovan::KeepFreedMemoryForReuse();
    return mirtovan::RunProgram(argc, argv);
}
