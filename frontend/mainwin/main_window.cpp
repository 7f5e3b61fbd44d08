/*
 * Builds the main window: its menus, its toolbar, a row of eight screen buttons and one tab
 * control per screen. Clicks go to FileCommands, to the recent-file list, or to the procedures in
 * commands and screens through call. One screen is shown at a time, tracked by tab_no. Switching
 * stores the screen being left, checks the page left, loads the new screen and enables only the
 * frame of its current page. load_all_screens and store_all_screens move a whole project between
 * data and the controls for the file commands.
 */
#include "main_window.h"

#include "about_box.h"
#include "custom_file.h"
#include "number_box.h"
#include "number_text.h"
#include "screen_codes.h"
#include "text_file.h"
#include "wall_codes.h"

namespace wtn::mainwin {
namespace {

// One entry per screen, in screen index order.
struct ScreenLayout {
    const char* button; // opt_menu caption
    const char* menu;   // inp_menu caption
    std::vector<const char*> pages;
};

// The eight screens: button caption, data-entry menu caption and page tabs.
const std::array<ScreenLayout, kScreenCount>& screen_layouts() {
    // Index 4 is the ground-surface screen that opt_menu_Click treats specially, and the schematic
    // comes last. Each page tab's position is also its index in fra_sgm.
    static const std::array<ScreenLayout, kScreenCount> kLayouts = {{
        {"基本条件", "基本条件（&A）", {"設計条件", "高さ条件"}},
        {"完成時", "完成時（&B）", {"完成時", "地震時"}},
        {"施工時", "施工時（&C）", {"施工時", "合田式", "黒田/広井(森平)"}},
        {"矢板", "矢板（&D）", {"矢板", "矢板任意", "鋼管指定", "ＰＣ矢板任意", "腐食"}},
        {"地表面", "地表面（&E）", {"直線形状", "盛土形状"}},
        {"土層", "土層（&F）", {"陸側土層", "海側土層"}},
        {"他外力", "他外力（&G）", {"その他の外力"}},
        {"模式図", "模式図（&H）", {"模式図"}},
    }};
    return kLayouts;
}

// The row of screen buttons above the screens, in twips.
constexpr int kMenuFrameTop = 60;
// Button i sits at left 120 + 1440i and is 1400 wide, leaving 40 between buttons, so button 7
// spans 10200..11600.
constexpr int kMenuFrameHeight = 900;
constexpr int kMenuButtonWidth = 1400;
constexpr int kMenuButtonStep = 1440;
// A page frame fills its page but for a small margin, in twips.
constexpr int kPageMargin = 60;
// A page frame is kScreenWidth − 180 wide and kScreenHeight − 360 − 180 high: the 60 margin taken
// three times, plus the tab header.
constexpr int kTabHeaderHeight = 360;

} // namespace

// All controls are built before report_refusals looks at the form and before FileCommands is given
// the window.
MainWindow::MainWindow(DesignData& data_in, const ui::Services& services_in,
                       SettingsStore& settings)
    : data(data_in), services(services_in) {
    // The size is set in pixels and converted to twips.
    form.client_width = kMainWidthPixels * ui::kTwipsPerPixel;
    form.client_height = kMainHeightPixels * ui::kTwipsPerPixel;
    build_menus();
    build_toolbar();
    build_screens();
    if (services.boxes != nullptr) ui::report_refusals(form, *services.boxes);
    // recent_ is created first because FileCommands takes a reference to it.
    recent_ = std::make_unique<RecentFiles>(settings, *this);
    file_commands_ =
        std::make_unique<FileCommands>(data, *services.boxes, *services.files, *this, *recent_);
}

MainWindow::~MainWindow() = default;

void MainWindow::build_menus() {
    ui::MenuItem& bar = form.menu_bar();
    ui::MenuItem& file = bar.add("file", "ﾌｧｲﾙ(&F)");
    file_new = &file.add("file_new", "新規作成(&N)", "Ctrl+N");
    file_open = &file.add("file_open", "開く(&O)", "Ctrl+O");
    file_save = &file.add("file_save", "上書き保存(&S)", "Ctrl+S");
    file_add = &file.add("file_add", "名前を付けて保存(&A)");
    file.add("dmy4", "-");
    file_print = &file.add("file_print", "印刷(&P)", "Ctrl+P");
    // Item 0 is the separator and items 1..kRecentItemCount hold paths. All of them stay hidden
    // until show_recent_files shows the ones it fills.
    mnuRecentFile[0] = &file.add("mnuRecentFile", 0, "-");
    for (int i = 1; i <= kRecentItemCount; ++i) {
        mnuRecentFile[i] = &file.add("mnuRecentFile", i, "RecentFile" + std::to_string(i));
        // The caption is the file's path and nothing else: an "&" in a folder
        // name is part of it.
        mnuRecentFile[i]->access_key = false;
    }
    for (ui::MenuItem* item : mnuRecentFile)
        item->set_visible(false);
    file.add("dmy5", "-");
    file_end = &file.add("file_end", "Tosvaneの終了(&X)");

    ui::MenuItem& edit = bar.add("edit", "ｵﾌﾟｼｮﾝ(&O)");
    edit_kyit = &edit.add("edit_kyit", "鋼矢板データの追加...");
    edit_pyit = &edit.add("edit_pyit", "PC矢板データの追加...");
    edit.add("dmy1", "-");
    edit_option = &edit.add("edit_option", "ｶｽﾀﾏｲｽﾞ(&C)...");

    ui::MenuItem& inp = bar.add("inp", "ﾃﾞｰﾀ入力（&I）");
    for (int i = 0; i < kScreenCount; ++i) {
        inp_menu[i] = &inp.add("inp_menu", i, screen_layouts()[i].menu);
    }

    ui::MenuItem& cal = bar.add("cal", "計算(&C)");
    run = &cal.add("run", "実行(&R)", "F5");
    k_kekka = &cal.add("k_kekka", "完成時の検討結果");
    s_kekka = &cal.add("s_kekka", "施工時の検討結果");

    ui::MenuItem& helpmenu = bar.add("helpmenu", "ﾍﾙﾌﾟ(&H)");
    help = &helpmenu.add("help", "Tosvaneのﾍﾙﾌﾟ(&J)");
    helpmenu.add("dmy2", "-");
    ver = &helpmenu.add("ver", "ﾊﾞｰｼﾞｮﾝ情報(&A)");

    // The lambdas read file_commands_ only when clicked, so creating it last in the constructor
    // leaves them working.
    file_new->on_click = [this] { file_commands_->file_new(); };
    file_open->on_click = [this] { file_commands_->file_open(); };
    file_save->on_click = [this] { file_commands_->file_save(); };
    file_add->on_click = [this] { file_commands_->file_save_as(); };
    file_print->on_click = [this] { call(commands.print); };
    // Only items 1 and up get a handler; the separator at 0 has none.
    for (int i = 1; i <= kRecentItemCount; ++i) {
        mnuRecentFile[i]->on_click = [this, i] { mnuRecentFile_Click(i); };
    }
    file_end->on_click = [this] { form.unload(); };
    edit_kyit->on_click = [this] { call(commands.edit_kyit); };
    edit_pyit->on_click = [this] { call(commands.edit_pyit); };
    edit_option->on_click = [this] { edit_option_Click(); };
    for (int i = 0; i < kScreenCount; ++i)
        inp_menu[i]->on_click = [this, i] { inp_menu_Click(i); };
    run->on_click = [this] { call(commands.run); };
    k_kekka->on_click = [this] { call(commands.k_kekka); };
    s_kekka->on_click = [this] { call(commands.s_kekka); };
    help->on_click = [this] { help_Click(); };
    ver->on_click = [this] { ver_Click(); };
}

void MainWindow::build_toolbar() {
    // Counting separators, the buttons are numbered 1 to 8 in this order, which are the indices
    // Toolbar1_ButtonClick switches on (1, 2, 3, 5, 6, 8).
    Toolbar1.add_button("新規", "new");
    Toolbar1.add_button("開く", "open");
    Toolbar1.add_button("上書き保存", "save");
    Toolbar1.add_separator();
    Toolbar1.add_button("計算", "run");
    Toolbar1.add_button("印刷", "print");
    Toolbar1.add_separator();
    Toolbar1.add_button("ヘルプ", "help");
    Toolbar1.on_button_click = [this](int index) { Toolbar1_ButtonClick(index); };
}

void MainWindow::build_screens() {
    frm_menu = &form.add<ui::Frame>(
        "frm_menu", ui::Rect{kScreenLeft, kMenuFrameTop, kScreenWidth, kMenuFrameHeight});
    for (int i = 0; i < kScreenCount; ++i) {
        ui::Rect place{120 + i * kMenuButtonStep, 330, kMenuButtonWidth, 420};
        opt_menu[i] = &frm_menu->add<ui::OptionButton>("opt_menu", i, place);
        opt_menu[i]->set_caption(screen_layouts()[i].button);
        opt_menu[i]->on_click = [this, i] { opt_menu_Click(i); };
    }
    const ui::Rect screen_place{kScreenLeft, kScreenTop, kScreenWidth, kScreenHeight};
    // Every screen starts at the same place and size. place_screens later moves them back while
    // keeping each one's own size.
    for (int i = 0; i < kScreenCount; ++i) {
        tab_gm[i] = &form.add<ui::TabControl>("tab_gm", i, screen_place);
        // Screens start hidden: start-up shows one once its data is loaded.
        tab_gm[i]->set_visible(false);
        tab_gm[i]->set_enabled(false);
        const auto& pages = screen_layouts()[i].pages;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            ui::TabPage& page = tab_gm[i]->add_page(pages[p]);
            // Only screens below kFramedScreenCount get page frames. fra_sgm[i][p] is the frame of
            // page p, named fra_sgm1, fra_sgm2 and so on with index p.
            if (i >= kFramedScreenCount) continue;
            ui::Rect inside{kPageMargin, kPageMargin, kScreenWidth - 3 * kPageMargin,
                            kScreenHeight - kTabHeaderHeight - 3 * kPageMargin};
            fra_sgm[i].push_back(&page.add<ui::Frame>("fra_sgm" + std::to_string(i + 1),
                                                      static_cast<int>(p), inside));
        }
        tab_gm[i]->on_click = [this, i] { tab_gm_Click(i); };
    }
}

// Puts every screen back at the screen origin, keeping its width and height, and leaves all of
// them hidden and disabled.
void MainWindow::place_screens() {
    for (ui::TabControl* tab : tab_gm) {
        // Each screen keeps its own size: the schematic's is taller.
        const ui::Rect& size = tab->rect();
        tab->set_rect(ui::Rect{kScreenLeft, kScreenTop, size.width, size.height});
        tab->set_visible(false);
        tab->set_enabled(false);
    }
}

void MainWindow::store_screen(int index) {
    if (index < 0 || index >= kScreenCount) return;
    call(screens[index].store);
}

// Runs the screen's judge on the page just left and shows any non-empty result as a note naming
// that page. It does nothing without a judge or a message-box service, or for a page index outside
// the tab.
void MainWindow::judge_page_left(int screen, int page) {
    const ScreenProcs& procs = screens[static_cast<std::size_t>(screen)];
    ui::TabControl& tab = *tab_gm[static_cast<std::size_t>(screen)];
    if (!procs.judge || services.boxes == nullptr || page < 0 ||
        page >= static_cast<int>(tab.page_count()))
        return;
    const ui::TabPage& left = tab.page(static_cast<std::size_t>(page));
    const std::string broken = procs.judge(left);
    if (broken.empty()) return;
    show_note(*services.boxes, kAppTitle,
              "「" + left.caption() + "」の値の関係が成り立っていません。\n" + broken,
              BoxIcon::Exclamation);
}

void MainWindow::disable_page_frames() {
    for (auto& frames : fra_sgm) {
        for (ui::Frame* frame : frames)
            frame->set_enabled(false);
    }
}

// Screens without page frames, and a tab index beyond the frames, enable nothing.
void MainWindow::enable_current_page_frame(int screen) {
    if (screen < 0 || screen >= kFramedScreenCount) return;
    int page = tab_gm[screen]->tab();
    auto& frames = fra_sgm[screen];
    if (page >= 0 && page < static_cast<int>(frames.size())) frames[page]->set_enabled(true);
}

// Stores and checks the screen being left, then loads the new one before enabling its page frame
// and showing it. tab_no changes last, so the store above uses the old index. Clicking the screen
// already shown stores it and then reloads it.
void MainWindow::opt_menu_Click(int index) {
    if (index < 0 || index >= kScreenCount) return;
    ui::TabControl* left = tab_gm[tab_no];
    // A hidden screen is never stored: the file commands hide the screen
    // shown before they load new data into the controls.
    if (left->visible()) {
        store_screen(tab_no);
        judge_page_left(tab_no, left->tab());
    }
    left->set_visible(false);
    left->set_enabled(false);
    disable_page_frames();
    tab_gm[index]->set_enabled(true);
    call(screens[index].load);
    enable_current_page_frame(index);
    if (index == 4) {
        // The ground-surface screen opens on the page of the ground shape
        // chosen on the completed-state screen (the stored shape while that
        // screen's options are not built).
        auto* straight = form.find_as<ui::OptionButton>("opt_gm3", 0);
        // find_as may give null; the stored shape then decides the page.
        const bool straight_on = straight != nullptr
                                     ? straight->value()
                                     : data.kanseiji_dat.shape_sw == GroundShape::Straight;
        tab_gm[4]->set_tab(straight_on ? 0 : 1);
    }
    tab_gm[index]->set_visible(true);
    tab_no = index;
}

// Selecting the screen's button makes its click handler do the switch.
void MainWindow::inp_menu_Click(int index) {
    if (index < 0 || index >= kScreenCount) return;
    opt_menu[index]->set_value(true);
}

// page_shown remembers the last page of each screen, so the check runs only when the page really
// changed and the screen is on show.
void MainWindow::tab_gm_Click(int index) {
    if (index < 0 || index >= kScreenCount) return;
    const auto screen = static_cast<std::size_t>(index);
    const int left = page_shown[screen];
    page_shown[screen] = tab_gm[screen]->tab();
    if (left != page_shown[screen] && tab_gm[screen]->visible()) judge_page_left(index, left);
    disable_page_frames();
    enable_current_page_frame(index);
}

void MainWindow::Toolbar1_ButtonClick(int index) {
    switch (index) {
    case 1:
        file_commands_->file_new();
        break;
    case 2:
        file_commands_->file_open();
        break;
    case 3:
        file_commands_->file_save();
        break;
    case 5:
        call(commands.run);
        break;
    case 6:
        call(commands.print);
        break;
    case 8:
        help_Click();
        break;
    default:
        break;
    }
}

// "/opt/w" becomes "/opt/w/" followed by the help name, and an empty work_dir gives the bare name.
// When no file exists at the joined path, the bare kHelpFileName is returned.
std::string help_file_path(const std::string& work_dir) {
    std::string path = work_dir;
    if (!path.empty() && path.back() != '/') path += '/';
    path += kHelpFileName;
    return file_exists(path) ? path : kHelpFileName;
}

void MainWindow::help_Click() {
    if (services.help != nullptr) services.help->show_contents(help_file_path(data.work_dir));
}

// The custom file is written once the dialog returns. A DataError is shown as a warning rather
// than propagated.
void MainWindow::edit_option_Click() {
    call(commands.option_dialog);
    // Written after Cancel too; the values are then the ones read.
    try {
        write_custom_file(data.custom_tbl, data.work_dir);
    } catch (const DataError& e) {
        file_commands_->warn(e.what());
    }
}

// Without a window service no box is shown; otherwise the box lives only for the modal display.
void MainWindow::ver_Click() {
    if (services.windows == nullptr) return;
    AboutBox about(kAppTitle, data.sys_ver);
    services.windows->show_modal(about.form);
}

void MainWindow::mnuRecentFile_Click(int index) {
    if (index < 1 || index > kRecentItemCount) return;
    // The item's caption is the full path, so it is what is opened.
    file_commands_->open_recent(mnuRecentFile[index]->caption());
}

// Screens 0 up to, but not including, kSchematicScreen are stored; the schematic is not.
void MainWindow::store_all_screens() {
    // Basic conditions, completed state, construction stage, sheet pile,
    // ground surface, soil layers, other external forces.
    for (int i = 0; i < kSchematicScreen; ++i)
        store_screen(i);
}

void MainWindow::store_shown_screen() {
    store_screen(tab_no);
}

// Setting tab_no to 0 after hiding the shown screen makes screen 0 hidden when the switcher looks
// at it, so the screen is not stored and the freshly loaded values are not overwritten.
void MainWindow::load_all_screens() {
    // Another project on the screens: what the status panel said of the last
    // run (its end or stop) was of the project before, whose report is gone.
    stv_gm.set_panel_text(1, "");
    tab_gm[tab_no]->set_visible(false);
    tab_gm[tab_no]->set_enabled(false);
    tab_no = 0;
    // The basic-conditions load runs twice: its switches enable parts of the
    // other screens, whose loads in turn read them.
    call(screens[0].load);
    for (int i = 0; i < kSchematicScreen; ++i)
        call(screens[i].load);
    // Selecting button 0 runs the switcher; when it is already selected the
    // switcher is run directly, so screen 0 is always shown with its page
    // frame enabled.
    if (opt_menu[0]->value()) {
        opt_menu_Click(0);
    } else {
        opt_menu[0]->set_value(true);
    }
    tab_gm[0]->set_enabled(true);
    tab_gm[0]->set_visible(true);
}

void MainWindow::set_caption(const std::string& caption) {
    form.set_caption(caption);
}

// At most kRecentItemCount paths are shown, into items 1 onward. The separator is shown only when
// at least one path is given.
void MainWindow::show_recent_files(const std::vector<std::string>& paths) {
    for (std::size_t k = 0; k < paths.size() && k < static_cast<std::size_t>(kRecentItemCount);
         ++k) {
        mnuRecentFile[0]->set_visible(true);
        mnuRecentFile[k + 1]->set_caption(paths[k]);
        mnuRecentFile[k + 1]->set_visible(true);
    }
}

} // namespace wtn::mainwin
