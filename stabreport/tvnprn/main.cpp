/*
 * Starts the TVNPRN batch program for the stability report, after setting freed memory to be kept
 * for reuse.
 */
#include "batch_frame.h"
#include "memory_reuse.h"
#include "stability_report_main.h"

int main() {
    wtn::keep_freed_memory_for_reuse();
    return wtn::run_batch_program("TVNPRN", wtn::kStabilityReportTitle, wtn::stability_report_main,
                                  wtn::RunPlace::later);
}
