/*
 * Runs the wave-pressure program TVNWAV as a construction-stage batch program.
 */
#include "batch_frame.h"
#include "wave_program.h"

int main() {
    return wtn::run_batch_program("TVNWAV", wtn::kWaveProgramTitle, wtn::wave_pressure_main,
                                  wtn::RunPlace::construction);
}
