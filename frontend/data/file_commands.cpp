/*
 * Carries out the main window's project-file commands (New, Open, open-recent, Save, Save As) on
 * one shared design data object, talking to the user through message boxes, file dialogs, the
 * screens and the recent-files menu. Each load reads into a copy of the data that replaces the
 * current data only after every step succeeded. After a load or save, the snapshot work file is
 * rewritten from the data as stored. The save question later compares that snapshot with a freshly
 * written input work file.
 */
#include "file_commands.h"

#include "cal_import.h"
#include "cal_writer.h"
#include "dat_compare.h"
#include "file_names.h"
#include "number_text.h"
#include "project_reader.h"
#include "project_writer.h"
#include "text_file.h"
#include "unit_conversion.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace wtn {

namespace {

// The ending Save As proposes, and the one an older project's name is switched to so it is never
// overwritten in place.
constexpr const char* kProjectExt = ".tn2";
constexpr const char* kOpenDefaultExt = ".wtn";

enum class FileKind { current, older, old_text, other };

// Compares only the last four characters, upper-cased, so "Plan.Tn2" counts as current and "p.wtn"
// as older; a path shorter than four characters is other.
FileKind kind_of(const std::string& path) {
    if (path.size() < 4) return FileKind::other;
    std::string ending = path.substr(path.size() - 4);
    std::transform(ending.begin(), ending.end(), ending.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (ending == ".TN2") return FileKind::current;
    if (ending == ".WTN") return FileKind::older;
    if (ending == ".CAL") return FileKind::old_text;
    return FileKind::other;
}

// Only "/" separates folders: "work/plan.tn2" gives "plan.tn2", and a path without "/" is returned
// whole.
std::string file_part(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool is_old_result_file(const std::string& name) {
    return is_page_file_name(name) || is_result_table_file_name(name);
}

} // namespace

// "work/plan.v2.tn2" gives "plan", because the cut is at the first dot of the file part.
std::string bare_project_name(const std::string& path) {
    const std::string name = file_part(path);
    return name.substr(0, name.find('.'));
}

// "work/plan.tn2" gives "work/", so the result can be prefixed directly to a file name.
std::string folder_of(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

FileCommands::FileCommands(DesignData& data, MessageBoxes& boxes, FileDialogs& files,
                           MainWindowScreens& screens, RecentFiles& recent)
    : data_(data), boxes_(boxes), files_(files), screens_(screens), recent_(recent) {}

BoxAnswer FileCommands::ask(const std::string& title, const std::string& text, BoxIcon icon,
                            BoxAnswer default_button) {
    MessageRequest request;
    request.title = title;
    request.text = text;
    request.icon = icon;
    request.buttons = BoxButtons::YesNoCancel;
    request.default_button = default_button;
    const BoxAnswer answer = boxes_.show(request);
    // Closing the box counts as Cancel.
    return answer == BoxAnswer::Yes || answer == BoxAnswer::No ? answer : BoxAnswer::Cancel;
}

void FileCommands::warn(const std::string& text) {
    show_note(boxes_, kAppTitle, text, BoxIcon::Exclamation);
}

bool FileCommands::write_work_cal_file(const std::string& name) {
    return write_cal_or_warn(data_, name);
}

// Takes the data as a parameter so open_path can write the snapshot from the loaded copy before it
// replaces the current data.
bool FileCommands::write_cal_or_warn(DesignData& data, const std::string& name) {
    try {
        write_cal_file(data, join_path(data.work_dir, name));
        return true;
    } catch (const DataError& e) {
        warn(std::string(kCalWriteFailedMessage) + "\n" + e.what());
        return false;
    }
}

// Stores every screen first so the written input file holds edits not yet taken from the screens.
bool FileCommands::save_question(SaveQuestionKind kind) {
    screens_.store_all_screens();
    const bool written = write_work_cal_file(kInputFileName);
    // For close and for New/Open/open-recent a failed write still reaches the question below,
    // treated as a change.
    if (!written && kind == SaveQuestionKind::run) return false;
    // Without a fresh "CAL_FILE.DAT" the comparison would look at stale data:
    // ask as for a change rather than risk losing unsaved work.
    const int result = written ? cmp_dat_file(join_path(data_.work_dir, kInputFileName),
                                              join_path(data_.work_dir, kOrgFileName))
                               : kDatChanged;
    if (result == kDatEqual) return true;
    // For run, a change to the adopted values alone needs no question; for other kinds it is asked
    // with its own text.
    if (result == kDatOnlyAdopted && kind == SaveQuestionKind::run) return true;
    const char* text = result == kDatOnlyAdopted               ? kAdoptedChangedQuestion
                       : kind == SaveQuestionKind::new_or_open ? kUnsavedQuestion
                                                               : kConditionsChangedQuestion;
    // No is the default button, so pressing Enter goes on without saving.
    switch (ask(kSaveQuestionTitle, text, BoxIcon::Information, BoxAnswer::No)) {
    case BoxAnswer::Yes:
        return file_save();
    case BoxAnswer::No:
        return true;
    // Cancel, or a closed box, ends the command.
    default:
        break;
    }
    return false;
}

// All errors land in the error code, so an unreadable folder or a file that cannot be removed is
// skipped silently; an empty work folder means the current one.
void FileCommands::delete_old_results() {
    namespace fs = std::filesystem;
    std::error_code error;
    for (const auto& entry :
         fs::directory_iterator(data_.work_dir.empty() ? "." : data_.work_dir, error)) {
        if (!entry.is_regular_file(error)) continue;
        if (is_old_result_file(entry.path().filename().string())) fs::remove(entry.path(), error);
    }
}

void FileCommands::name_project(const std::string& path) {
    data_.dlg_dir = folder_of(path);
    data_.data_name = bare_project_name(path);
    screens_.set_caption(kCaptionPrefix + data_.data_name);
}

// Without a snapshot there is nothing to compare, so the save question is skipped.
void FileCommands::file_new() {
    if (file_exists(join_path(data_.work_dir, kOrgFileName)) &&
        !save_question(SaveQuestionKind::new_or_open))
        return;
    // Starts from the current data, so fields the template does not set keep their present values;
    // a failed read leaves the project untouched.
    DesignData loaded = data_;
    const std::string template_path = join_path(data_.work_dir, kTemplateProjectName);
    try {
        read_data_file(loaded, template_path);
    } catch (const DataError& e) {
        warn(std::string("ひな形のプロジェクトファイルが読み込めません。\n") + e.what());
        return;
    }
    // Old results are deleted only once the template was read.
    delete_old_results();
    data_ = std::move(loaded);
    data_.file_name = kUntitled;
    data_.data_name = kUntitled;
    data_.save_as_first = false;
    screens_.set_caption(std::string(kCaptionPrefix) + kUntitled);
    // The snapshot now matches the untitled template, so an unchanged new project raises no save
    // question.
    write_work_cal_file(kOrgFileName);
    screens_.load_all_screens();
}

void FileCommands::file_open() {
    if (!save_question(SaveQuestionKind::new_or_open)) return;
    FileRequest request;
    request.initial_dir = data_.dlg_dir;
    request.file_name = data_.data_name;
    request.filter = kOpenFilter;
    request.default_ext = kOpenDefaultExt;
    const auto chosen = files_.choose(request);
    if (!chosen) return;
    open_path(*chosen, false);
}

// The caption is trimmed inside open_path, but the recent-files menu is updated with it as given.
void FileCommands::open_recent(const std::string& caption) {
    if (!save_question(SaveQuestionKind::new_or_open)) return;
    open_path(caption, true);
}

bool FileCommands::open_path(const std::string& chosen, bool from_recent) {
    const std::string path = from_recent ? trim_blanks(chosen) : chosen;
    const FileKind kind = kind_of(path);
    if (kind == FileKind::other) {
        // Nothing is read, as for any other ending; the user is told why
        // instead of seeing the command do nothing (a recent file saved
        // under another ending would otherwise never open, without a word).
        warn("「" + path + "」はプロジェクトファイル（.tn2、.wtn、.cal）ではないため開けません。");
        return false;
    }
    DesignData loaded = data_;
    ConversionScope scope;
    try {
        // A DOS-era text file is imported over the template project, and the import reports which
        // values the unit conversion must cover.
        if (kind == FileKind::old_text) {
            read_data_file(loaded, join_path(data_.work_dir, kTemplateProjectName));
            scope = import_cal_file(loaded, path);
        } else {
            read_data_file(loaded, path);
        }
    } catch (const DataError& e) {
        warn(std::string(kImportFailedMessage) + "\n" + e.what());
        return false;
    }
    // Version 1.00 and 1.01 data is converted to SI units; a file read as 2.00 is taken as it is.
    const bool older = loaded.data_ver == kVersion100 || loaded.data_ver == kVersion101;
    // The snapshot holds the data as read, before the conversion, so a
    // converted project compares as changed and the next question offers to
    // save it in the current format.
    DesignData converted = loaded;
    if (older) {
        try {
            conv_si_unit(converted, scope);
        } catch (const DataError& e) {
            warn(std::string(kImportFailedMessage) + "\n" + e.what());
            return false;
        }
    }
    // Its result is not checked: a failed snapshot write warns but does not stop the open.
    write_cal_or_warn(loaded, kOrgFileName);
    data_ = older ? std::move(converted) : std::move(loaded);
    name_project(path);
    // Only a current-format file keeps its own path as the save target.
    if (kind == FileKind::current) {
        data_.file_name = path;
        data_.save_as_first = false;
    } else {
        // An older file is never overwritten in the current format: the next
        // Save proposes a ".tn2" beside it and asks before replacing one.
        data_.file_name = folder_of(path) + bare_project_name(path) + kProjectExt;
        data_.save_as_first = true;
    }
    // Screens load only after data_ holds the new project; old results go afterwards, so they
    // never outlive the switch.
    screens_.load_all_screens();
    delete_old_results();
    recent_.UpdateFileMenu(from_recent ? chosen : path);
    return true;
}

// Saves the shown screen's edits first; an untitled project, an older file or a vanished target
// file goes through Save As instead.
bool FileCommands::file_save() {
    screens_.store_shown_screen();
    if (data_.file_name == kUntitled || data_.save_as_first || !file_exists(data_.file_name))
        return file_save_as();
    try {
        write_data_file(data_, data_.file_name);
    } catch (const DataError& e) {
        warn(std::string("プロジェクトファイルを保存できませんでした。\n") + e.what());
        return false;
    }
    // Refreshed only after the write succeeded, so the next save question finds the data
    // unchanged.
    write_work_cal_file(kOrgFileName);
    return true;
}

bool FileCommands::file_save_as() {
    screens_.store_shown_screen();
    FileRequest request;
    request.save = true;
    request.initial_dir = data_.dlg_dir;
    request.file_name = data_.data_name + kProjectExt;
    request.filter = kSaveFilter;
    request.default_ext = kProjectExt;
    std::string path;
    // The dialog is shown again after No, opened at the same folder and name; Yes overwrites, and
    // Cancel or closing either box returns false.
    for (;;) {
        const auto chosen = files_.choose(request);
        if (!chosen) return false;
        path = *chosen;
        if (!file_exists(path)) break;
        const BoxAnswer answer =
            ask(kSaveAsTitle, "既存の " + file_part(path) + " に上書きしますか？",
                BoxIcon::Exclamation, BoxAnswer::Yes);
        if (answer == BoxAnswer::Yes) break;
        if (answer == BoxAnswer::Cancel) return false;
        request.initial_dir = folder_of(path);
        request.file_name = file_part(path);
    }
    try {
        write_data_file(data_, path);
    } catch (const DataError& e) {
        warn(std::string("プロジェクトファイルを保存できませんでした。\n") + e.what());
        return false;
    }
    // The name, caption and save target change only after the write succeeded, so a failed Save As
    // keeps the old target.
    name_project(path);
    data_.file_name = path;
    data_.save_as_first = false;
    write_work_cal_file(kOrgFileName);
    recent_.UpdateFileMenu(path);
    return true;
}

} // namespace wtn
