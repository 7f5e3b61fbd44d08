/*
 * Runs the earth-pressure report as the SOLPRT batch program, keeping freed memory for reuse
 * first.
 */
#include "batch_frame.h"
#include "earth_pressure_report.h"
#include "memory_reuse.h"

int main() {
    wtn::keep_freed_memory_for_reuse();
    return wtn::run_batch_program("SOLPRT", wtn::kEarthPressureReportTitle,
                                  wtn::earth_pressure_report_main, wtn::RunPlace::completed);
}
