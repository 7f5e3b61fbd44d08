/*
 * Builds the process request for one of the system's programs, runs it, and turns each output line
 * into a message box or a line on standard error. run_program hands runner.run_and_wait a callback
 * that sends every line to answer_program_line. A Yes/No box's answer goes back to the program.
 * The optional ProgramTold records what the boxes said, for program_stop_status to build the
 * status line after a stop.
 */
#include "program_runs.h"

#include "box_line.h"

#include <cstdio>

namespace wtn::mainwin {

// The folder and name are joined with one '/', added only when the folder is non-empty and lacks
// it: "bin" and "TVNDAT" give "bin/TVNDAT", and an empty folder gives the bare name.
ProcessRequest program_request(const ProgramStart& start) {
    ProcessRequest request;
    request.program = start.programs_dir;
    if (!request.program.empty() && request.program.back() != '/') request.program += '/';
    request.program += start.name;
    request.args = start.args;
    request.work_dir = start.work_dir;
    request.env.emplace_back(kBoxPipeVariable, "1");
    return request;
}

std::optional<std::string> answer_program_line(MessageBoxes& boxes, const std::string& line,
                                               ProgramTold* told) {
    std::optional<BoxLine> box = parse_box_line(line);
    // A line that is not a box line is flushed at once, so it is not held back while the program
    // waits for an answer.
    if (!box) {
        std::fprintf(stderr, "%s\n", line.c_str());
        std::fflush(stderr);
        return std::nullopt;
    }
    if (box->kind == BoxKind::ok) {
        // The error box is the fatal message that stops the chain.
        const bool fatal = box->title == kErrorBoxTitle;
        // Each error box overwrites the text, so only the last one is kept.
        if (fatal && told != nullptr) told->error_text = box->text;
        show_note(boxes, box->title, box->text, fatal ? BoxIcon::Critical : BoxIcon::Information);
        return std::nullopt;
    }
    MessageRequest request;
    request.title = box->title;
    request.text = box->text;
    request.icon = BoxIcon::Question;
    request.buttons = BoxButtons::YesNo;
    request.default_button = BoxAnswer::Yes;
    // Only Yes goes on: a box closed without an answer stops the program.
    const bool yes = boxes.show(request) == BoxAnswer::Yes;
    if (told != nullptr) told->answered_no = !yes;
    return yes ? kBoxAnswerYes : kBoxAnswerNo;
}

int run_program(ProcessRunner& runner, MessageBoxes& boxes, const ProgramStart& start,
                ProgramTold* told) {
    // The callback holds boxes by reference and told as a pointer, so both must outlive the run.
    return runner.run_and_wait(program_request(start), [&boxes, told](const std::string& line) {
        return answer_program_line(boxes, line, told);
    });
}

std::string program_end_message(const std::string& name, int code) {
    if (code == kProgramNotStarted) {
        return "プログラム " + name +
               " を起動できません。\nプログラムフォルダにないか、実行できません。";
    }
    if (code == kProgramCrashed) {
        return "プログラム " + name + " が異常終了しました。";
    }
    return "プログラム " + name + " が終了コード " + std::to_string(code) + " で終了しました。";
}

void report_program_end(MessageBoxes& boxes, const std::string& name, int code) {
    show_note(boxes, kAppTitle, program_end_message(name, code) + "\n処理を中断します。",
              BoxIcon::Exclamation);
}

std::string program_stop_status(const std::string& name, int code, const ProgramTold& told) {
    const std::string head = "計算を中止しました（" + name + "）：";
    if (code != kProgramStopped) {
        const std::string end = program_end_message(name, code);
        // Only the first line of the end message is kept.
        return head + end.substr(0, end.find('\n'));
    }
    if (!told.error_text.empty()) {
        std::string first = told.error_text.substr(0, told.error_text.find('\n'));
        // The programs begin their messages with their own name.
        if (first.starts_with(name + ": ")) first.erase(0, name.size() + 2);
        return head + first;
    }
    if (told.answered_no) return head + "警告に「いいえ」と答えました。";
    return head + "プログラムが終了コード 1 で終了しました。";
}

} // namespace wtn::mainwin
