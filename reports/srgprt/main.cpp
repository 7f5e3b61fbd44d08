/*
 * Sets freed memory to be kept for reuse, then runs the wave report batch program.
 */
#include "batch_frame.h"
#include "memory_reuse.h"
#include "wave_report.h"

int main() {
    wtn::keep_freed_memory_for_reuse();
    return wtn::run_batch_program("SRGPRT", wtn::kWaveReportTitle, wtn::wave_report_main,
                                  wtn::RunPlace::construction);
}
