#include "batch_frame.h"

#include "error_messages.h"
#include "file_names.h"
#include "folder_lock.h"
#include "format_values.h"
#include "program_stop.h"

#include <csignal>
#include <cstdio>
#include <exception>
#include <new>
#include <string>

namespace wtn {

namespace {

constexpr const char* kFolderBusy =
    "(ERROR)-このフォルダでは別の計算が実行中です.その計算が終わってからもう一度計算してください.";
constexpr const char* kOtherRunBegan =
    "(ERROR)-このフォルダで別の計算が始まったため,この計算の結果は使えません.もう一度計算して"
    "ください.";

} // namespace

int run_batch_program(const char* program, const char* title, BatchDriver driver, RunPlace place) {
    // A file grown past the size limit fails its write (EFBIG), which the
    // writers report naming the file, instead of killing the program with a
    // half-written file left behind.
    std::signal(SIGXFSZ, SIG_IGN);
    // A program refused here has touched nothing: the record and the files
    // belong to the program running.
    FolderLock lock;
    if (!lock.take()) {
        show_error(kFolderBusy);
        return kExitStop;
    }
    int exit_code = kExitGoOn;
    std::string run_id;
    try {
        run_id = mark_program_start(program, place);
        driver();
    } catch (const ProgramStop& stop) {
        exit_code = stop.exit_code;
    } catch (const NonFiniteValue& bad) {
        // A computed value that is no number is never written: the program
        // stops at its source, before a later program reads it.
        show_error(not_finite_text(bad.value));
        exit_code = kExitStop;
    } catch (const std::bad_alloc&) {
        show_error(std::string(title) + ": (ERROR)-メモリが確保できません.");
        exit_code = kExitStop;
    } catch (const std::exception& e) {
        show_error(std::string(title) + ": (ERROR)-" + e.what());
        exit_code = kExitStop;
    }
    std::fflush(nullptr);
    // A record that is another run's now is left to that run.
    if (!in_same_run(run_id)) {
        if (exit_code == kExitGoOn) show_error(kOtherRunBegan);
        return kExitStop;
    }
    // Every way out above has shown its message: a stop is the program's
    // own, and what the programs before it finished is still the report.
    if (exit_code != kExitGoOn) {
        mark_program_stop(program);
    } else if (!mark_program_end(program)) {
        show_error(std::string("(ERROR)-ファイル(") + kRunRecordFileName +
                   ")の書き込みに失敗しました.");
        exit_code = kExitStop;
    }
    return exit_code;
}

} // namespace wtn
