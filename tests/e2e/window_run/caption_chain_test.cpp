// Each value typed into an input screen reaches the input check list under
// its own caption: distinct values typed, as the engineer types them, into
// the box that stands beside each caption on the screen (found by where the
// caption and the box are shown, not by the box's name), then 計算 with the
// real check-list program, and each value looked for under the check list's
// caption of that box. Two boxes whose values are exchanged anywhere between
// the screen and the printed list fail here.
//
// Covered: every number box of the basic-condition screen, of the seismic
// coefficient, of the construction stage's conditions page, of the sheet
// pile's page and its corrosion page, of the straight ground surface, and the
// boxes of the first sand layer on each side of the soil-layer screen.
// Not covered here: the further rows typed through a list (wave rows of both
// wave formulas, fills, ground points and surcharge zones, the clay columns
// and N values of the soil layers, other forces, user piles and steel pipes),
// the given apparent seismic coefficient (its box stands below its option's
// inner frame), the text boxes (title, name of the user's tide level) and kh
// for lmMAX (steel pipes with the secondary stress only).
#include "window_run.h"

#include "child_process.h"
#include "cp932_codec.h"
#include "program_folder.h"
#include "program_runs.h"
#include "run_chain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace wtn::mainwin::test {
namespace {

// One box: where it stands on the screens, the value typed, and where the
// check list prints it.
struct TypedBox {
    int screen;                      // screen button, 0 基本条件 .. 6 他外力
    int page;                        // tab page of the screen
    const char* frame;               // title of the frame holding the box ("" the page itself)
    const char* row;                 // caption on the box's row (a label or an option button),
                                     // "" for a box under its caption
    const char* column;              // caption above the box's column, "" when none
    const char* typed;               // the text typed
    std::vector<const char*> listed; // check-list captions, in order down the list
    int field = 0;                   // which number after the last caption (a row of a table)
    int list_row = -1;               // line of the screen's list chosen first (a row editor)
};

// The check list's captions are its own wording of the screen's: the table
// names both. Where they differ: the water weight "(kN/m$U3$Z)", δ "δ:", the
// tide levels in half-width letters, "上部工天端高" for the superstructure's
// crown, "矢板天端高" for the sheet pile's, "設計海底面高[完成時]" and
// "[施工時]", "最終土層の下限の高さ", "矢板の許容変位量" for the screen's
// "矢板頭部の許容変位量", "常　時" for "常時", "矢板の継手効率" for
// "継ぎ手効率" and the joint captions without the blanks around Ｉ and in
// full-width letters, the corrosion rates "海側 海中部" in one caption.
const std::vector<TypedBox>& typed_boxes() {
    static const std::vector<TypedBox> boxes = {
        // 基本条件: 設計条件
        {0,
         0,
         "",
         "水の単位体積重量（kN/m3）",
         "",
         "10.13",
         {"【設計条件】", "水の単位体積重量(kN/m$U3$Z)"}},
        {0,
         0,
         "δ：壁面摩擦角(度)",
         "常  時",
         "主働側",
         "14.0",
         {"【設計条件】", "δ:壁面摩擦角(度)", "常  時", "主働側"}},
        {0,
         0,
         "δ：壁面摩擦角(度)",
         "常  時",
         "受働側",
         "-13.0",
         {"【設計条件】", "δ:壁面摩擦角(度)", "常  時", "受働側"}},
        {0,
         0,
         "δ：壁面摩擦角(度)",
         "地震時",
         "主働側",
         "12.0",
         {"【設計条件】", "δ:壁面摩擦角(度)", "地震時", "主働側"}},
        {0,
         0,
         "δ：壁面摩擦角(度)",
         "地震時",
         "受働側",
         "-11.0",
         {"【設計条件】", "δ:壁面摩擦角(度)", "地震時", "受働側"}},
        // 基本条件: 高さ条件
        {0, 1, "設計潮位（m）", "Ｈ．Ｗ．Ｌ．", "", "1.55", {"【高さ条件】", "H.W.L."}},
        {0, 1, "設計潮位（m）", "Ｌ．Ｗ．Ｌ．", "", "0.05", {"【高さ条件】", "L.W.L."}},
        {0, 1, "残留水位（m）", "入力値を使用", "", "1.03", {"【高さ条件】", "残留水位(m)"}},
        {0, 1, "天端高（m）", "上部工", "", "2.65", {"【高さ条件】", "上部工天端高(m)"}},
        {0, 1, "天端高（m）", "矢板", "", "2.35", {"【高さ条件】", "矢板天端高(m)"}},
        {0,
         1,
         "設計海底面高（m）",
         "完成時",
         "",
         "-2.45",
         {"【高さ条件】", "設計海底面高[完成時](m)"}},
        {0,
         1,
         "設計海底面高（m）",
         "施工時",
         "",
         "-2.85",
         {"【高さ条件】", "設計海底面高[施工時](m)"}},
        {0, 1, "", "粘着基準高（m）", "", "-1.15", {"【高さ条件】", "粘着基準高(m)"}},
        {0,
         1,
         "",
         "最終土層の下限高（m）",
         "",
         "-31.50",
         {"【高さ条件】", "最終土層の下限の高さ(m)"}},
        // 完成時: 地震時
        {1, 1, "設計震度", "直接入力", "", "0.17", {"【地震時】", "設計震度", "設計震度"}},
        // 施工時: 施工時
        {2, 0, "", "波圧の低減率  λ1", "", "0.85", {"【施工時】", "波圧の低減率λ$S1$Z"}},
        {2, 0, "", "λ2", "", "0.95", {"【施工時】", "波圧の低減率λ$S2$Z"}},
        {2,
         0,
         "",
         "ｄ：根固め工／ﾏｳﾝﾄﾞ被覆工高（m）",
         "",
         "-1.95",
         {"【施工時】", "d :根固め工orﾏｳﾝﾄﾞ被覆工高(m)"}},
        {2,
         0,
         "",
         "ｈ’：波圧作用範囲の下限高（m）",
         "",
         "-2.15",
         {"【施工時】", "h':波圧作用範囲の下限高(m)"}},
        {2,
         0,
         "",
         "ｈ：構造物前面における地盤高（m）",
         "",
         "-2.55",
         {"【施工時】", "h :構造物前面位置の地盤高(m)"}},
        {2,
         0,
         "ｈｂ：有義波高の５倍離れた地点の地盤高（m）",
         "Ｈ．Ｗ．Ｌ．",
         "",
         "-2.65",
         {"【施工時】", "hb:有義波高の5倍離れた", "H.W.L."}},
        {2,
         0,
         "ｈｂ：有義波高の５倍離れた地点の地盤高（m）",
         "Ｌ．Ｗ．Ｌ．",
         "",
         "-2.75",
         {"【施工時】", "hb:有義波高の5倍離れた", "L.W.L"}},
        // 矢板: 矢板
        {3, 0, "", "ヤング係数（kN/mm2）", "", "201.5", {"【矢板条件】", "ヤング係数(kN/mm$U2$Z)"}},
        {3,
         0,
         "矢板頭部の許容変位量（cm）",
         "常時",
         "",
         "5.25",
         {"【矢板条件】", "矢板の許容変位量(cm)", "常　時"}},
        {3,
         0,
         "矢板頭部の許容変位量（cm）",
         "地震時",
         "",
         "10.75",
         {"【矢板条件】", "矢板の許容変位量(cm)", "地震時"}},
        {3,
         0,
         "矢板頭部の許容変位量（cm）",
         "施工時",
         "",
         "20.50",
         {"【矢板条件】", "矢板の許容変位量(cm)", "施工時"}},
        {3,
         0,
         "矢板の許容応力度（N/mm2）",
         "常時",
         "",
         "181.5",
         {"【矢板条件】", "矢板の許容応力度(N/mm$U2$Z)", "常　時"}},
        {3,
         0,
         "矢板の許容応力度（N/mm2）",
         "地震時",
         "",
         "271.5",
         {"【矢板条件】", "矢板の許容応力度(N/mm$U2$Z)", "地震時"}},
        {3,
         0,
         "矢板の許容応力度（N/mm2）",
         "施工時",
         "",
         "266.5",
         {"【矢板条件】", "矢板の許容応力度(N/mm$U2$Z)", "施工時"}},
        {3,
         0,
         "矢板の継ぎ手効率（α）",
         "根入れ長計算時（ Ｉ ）",
         "",
         "0.80",
         {"【矢板条件】", "矢板の継手効率", "根入れ長計算時（Ｉ）"}},
        {3,
         0,
         "矢板の継ぎ手効率（α）",
         "矢板断面計算時（ I ）",
         "",
         "0.45",
         {"【矢板条件】", "矢板の継手効率", "矢板断面計算時（Ｉ）"}},
        {3,
         0,
         "矢板の継ぎ手効率（α）",
         "矢板断面計算時（ Z ）",
         "",
         "0.60",
         {"【矢板条件】", "矢板の継手効率", "矢板断面計算時（Ｚ）"}},
        // 矢板: 腐食
        {3, 4, "海側", "海中部", "", "0.031", {"【腐食】", "腐食速度(mm/年)", "海側 海中部"}},
        {3,
         4,
         "海側",
         "海底泥層中",
         "",
         "0.042",
         {"【腐食】", "腐食速度(mm/年)", "海側 海底泥層中"}},
        {3, 4, "陸側", "海中部", "", "0.063", {"【腐食】", "腐食速度(mm/年)", "陸側 海中部"}},
        {3,
         4,
         "陸側",
         "海底泥層中",
         "",
         "0.074",
         {"【腐食】", "腐食速度(mm/年)", "陸側 海底泥層中"}},
        {3, 4, "", "耐用年数", "", "45", {"【腐食】", "耐用年数(年)"}},
        {3, 4, "矢板の低減率（%）", "海中部", "", "85", {"【腐食】", "矢板の低減率", "海中部"}},
        {3,
         4,
         "矢板の低減率（%）",
         "海底泥層中",
         "",
         "75",
         {"【腐食】", "矢板の低減率", "海底泥層中"}},
        // 土層: 陸側土層, the first layer (sand); the check list's table
        // heads wet weight "γ", saturated "γt", the friction angle "φ" and
        // the given constant "K値".
        {5,
         0,
         "土質定数",
         "",
         "層上限の標高（m）",
         "2.45",
         {"【土質定数(陸側)】", "(回)", "1"},
         0,
         0},
        {5,
         0,
         "単位体積重量（kN/m3）",
         "湿潤",
         "",
         "17.5",
         {"【土質定数(陸側)】", "(回)", "1"},
         1,
         0},
        {5,
         0,
         "単位体積重量（kN/m3）",
         "飽和",
         "",
         "19.5",
         {"【土質定数(陸側)】", "(回)", "1"},
         2,
         0},
        {5, 0, "土質", "内部摩擦角", "", "31.5", {"【土質定数(陸側)】", "(回)", "1"}, 3, 0},
        {5,
         0,
         "ﾁｬﾝの方式、C型地盤（多層地盤）",
         "直接入力(Kh：kN/m3 , Kc：kN/m2.5)",
         "",
         "14500",
         {"【土質定数(陸側)】", "(回)", "1"},
         8,
         0},
        // 土層: 海側土層, the first layer (sand)
        {5,
         1,
         "土質定数",
         "",
         "層上限の標高（m）",
         "-2.40",
         {"【土質定数(海側)】", "(回)", "1"},
         0,
         0},
        {5,
         1,
         "単位体積重量（kN/m3）",
         "湿潤",
         "",
         "17.7",
         {"【土質定数(海側)】", "(回)", "1"},
         1,
         0},
        {5,
         1,
         "単位体積重量（kN/m3）",
         "飽和",
         "",
         "19.7",
         {"【土質定数(海側)】", "(回)", "1"},
         2,
         0},
        {5, 1, "土質", "内部摩擦角", "", "32.5", {"【土質定数(海側)】", "(回)", "1"}, 3, 0},
        {5,
         1,
         "ﾁｬﾝの方式、C型地盤（多層地盤）",
         "直接入力(Kh：kN/m3 , Kc：kN/m2.5)",
         "",
         "16500",
         {"【土質定数(海側)】", "(回)", "1"},
         8,
         0},
        // 地表面: 直線形状
        {4, 0, "傾斜角（度）", "地表面", "", "1.5", {"【地表面】", "地表面傾斜角(度)"}},
        {4, 0, "傾斜角（度）", "設計海底面", "", "2.5", {"【地表面】", "設計海底面傾斜角(度)"}},
        {4,
         0,
         "上載荷重（kN/m2）",
         "常時",
         "",
         "10.35",
         {"【地表面】", "上載荷重(kN/m$U2$Z)", "常　時"}},
        {4,
         0,
         "上載荷重（kN/m2）",
         "地震時",
         "",
         "5.45",
         {"【地表面】", "上載荷重(kN/m$U2$Z)", "地震時"}},
    };
    return boxes;
}

// An option or check box clicked before typing, so that the boxes of the
// table are open.
struct ChosenOption {
    int screen;
    int page;
    const char* frame;
    const char* caption;
};

QString qt_text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The text of a caption widget: a label's or a button's.
QString caption_of(const QWidget& w) {
    if (auto* label = qobject_cast<const QLabel*>(&w)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(&w)) return button->text();
    return {};
}

// The shown widgets inside scope (at any depth, or only directly inside it)
// whose caption is text.
std::vector<QWidget*> captions_in(QWidget& scope, const QString& text,
                                  Qt::FindChildOptions depth = Qt::FindChildrenRecursively) {
    std::vector<QWidget*> found;
    for (QWidget* w : scope.findChildren<QWidget*>(Qt::FindChildOption(depth.toInt())))
        if (w->isVisible() && caption_of(*w) == text) found.push_back(w);
    return found;
}

// The frame of that title on the page (the page itself for ""), if exactly one.
QWidget* frame_on(QWidget& page, const char* title) {
    if (*title == '\0') return &page;
    QWidget* found = nullptr;
    for (QGroupBox* g : page.findChildren<QGroupBox*>()) {
        if (!g->isVisible() || g->title() != qt_text(title)) continue;
        if (found != nullptr) return nullptr;
        found = g;
    }
    return found;
}

// The nearest box right of the row caption and level with it (a two-line
// caption stands beside its box's line), in the caption's container, under
// the column caption when there is one.
QLineEdit* box_beside(QWidget& caption, const TypedBox& b) {
    QWidget& parent = *caption.parentWidget();
    const QRect row = caption.geometry();
    QRect column;
    if (*b.column != '\0') {
        const std::vector<QWidget*> columns =
            captions_in(parent, qt_text(b.column), Qt::FindDirectChildrenOnly);
        if (columns.size() != 1) return nullptr;
        column = columns[0]->geometry();
    }
    QLineEdit* found = nullptr;
    for (QLineEdit* box : parent.findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) {
        const QRect r = box->geometry();
        if (!box->isVisible() || r.top() > row.bottom() || r.bottom() < row.top() ||
            r.left() < row.right())
            continue;
        if (column.isValid() && (r.left() > column.center().x() || r.right() < column.center().x()))
            continue;
        if (found != nullptr && found->geometry().left() < r.left()) continue;
        found = box;
    }
    return found;
}

// The nearest box under the caption and overlapping its width, in the
// caption's container.
QLineEdit* box_under(QWidget& caption) {
    const QRect above = caption.geometry();
    QLineEdit* found = nullptr;
    for (QLineEdit* box :
         caption.parentWidget()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) {
        const QRect r = box->geometry();
        if (!box->isVisible() || r.top() < above.bottom() || r.left() > above.right() ||
            r.right() < above.left())
            continue;
        if (found != nullptr && found->geometry().top() < r.top()) continue;
        found = box;
    }
    return found;
}

// Chooses a line of the page's list by a click on it.
void choose_list_line(QWidget& page, int row) {
    auto* list = page.findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    ASSERT_LT(row, list->count());
    QListWidgetItem* item = list->item(row);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// Selects the box's text and enters the value over it, as an input method
// commits it; focus then leaves the box.
void type_over(QLineEdit& box, const QString& text) {
    box.setFocus();
    box.selectAll();
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(&box, &event);
    box.clearFocus();
}

// The number printed after the last caption of the path (the field-th word
// after it), each caption looked for after the one before (on its line or
// further down); NAN when a caption is missing or the word is no number.
double listed_value(const std::vector<std::string>& lines, const std::vector<const char*>& path,
                    int field) {
    std::size_t line = 0;
    std::size_t at = 0;
    for (const char* caption : path) {
        std::size_t found = std::string::npos;
        for (; line < lines.size(); ++line, at = 0) {
            found = lines[line].find(caption, at);
            if (found != std::string::npos) break;
        }
        if (found == std::string::npos) return NAN;
        at = found + std::string(caption).size();
    }
    std::istringstream rest(lines[line].substr(at));
    std::string word;
    for (int k = 0; k <= field; ++k)
        if (!(rest >> word)) return NAN;
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    return *end != '\0' ? NAN : value;
}

std::string path_text(const std::vector<const char*>& path) {
    std::string text;
    for (const char* caption : path)
        text += std::string(text.empty() ? "" : " / ") + caption;
    return text;
}

// The page of the screen shown, switched to as the engineer does.
QWidget* show_page(WindowRun& w, int screen, int page) {
    MainWindow& window = *w.f.window;
    window.opt_menu[static_cast<std::size_t>(screen)]->user_click();
    window.tab_gm[static_cast<std::size_t>(screen)]->set_tab(page);
    QApplication::processEvents();
    const std::string tabs_name = "tab_gm(" + std::to_string(screen) + ")";
    auto* tabs = w.f.view->findChild<QTabWidget*>(QString::fromStdString(tabs_name));
    return tabs == nullptr ? nullptr : tabs->currentWidget();
}

// The example opened, the options clicked, the values typed, 計算 to the
// check list; each value looked for under its caption there.
void expect_listed_as_typed(const std::vector<ChosenOption>& chosen,
                            const std::vector<TypedBox>& typed) {
    WindowRun w;
    ASSERT_NO_FATAL_FAILURE(w.open_example("both_studies.tn2"));
    MainWindow& window = *w.f.window;
    for (const ChosenOption& o : chosen) {
        QWidget* page = show_page(w, o.screen, o.page);
        ASSERT_NE(page, nullptr);
        QWidget* frame = frame_on(*page, o.frame);
        ASSERT_NE(frame, nullptr) << o.frame;
        const std::vector<QWidget*> options = captions_in(*frame, qt_text(o.caption));
        ASSERT_EQ(options.size(), 1u) << o.caption;
        qobject_cast<QAbstractButton*>(options[0])->click();
    }
    for (const TypedBox& b : typed) {
        SCOPED_TRACE(std::string(b.row) + " " + b.column);
        QWidget* page = show_page(w, b.screen, b.page);
        ASSERT_NE(page, nullptr);
        QWidget* frame = frame_on(*page, b.frame);
        ASSERT_NE(frame, nullptr) << b.frame;
        if (b.list_row >= 0) {
            ASSERT_NO_FATAL_FAILURE(choose_list_line(*page, b.list_row));
        }
        const bool under = *b.row == '\0';
        const std::vector<QWidget*> captions =
            captions_in(*frame, qt_text(under ? b.column : b.row));
        ASSERT_EQ(captions.size(), 1u) << "not one caption";
        QWidget* caption = captions[0];
        // An option button beside a box chooses the value typed there.
        if (auto* option = qobject_cast<QAbstractButton*>(caption)) option->click();
        QLineEdit* box = under ? box_under(*caption) : box_beside(*caption, b);
        ASSERT_NE(box, nullptr) << "no box beside the caption";
        ASSERT_TRUE(box->isEnabled()) << box->objectName().toStdString();
        type_over(*box, qt_text(b.typed));
    }

    // 計算: the check-list program runs for real; the chain stops after it.
    w.f.boxes.answers.push_back(BoxAnswer::No); // not saved
    w.f.processes.on_start = [](const ProcessRequest& request) -> std::optional<int> {
        if (request.program.find("AUDSHEET") == std::string::npos) return kProgramStopped;
        wtn::test::ChildRun child;
        child.program = wtn::test::program_path("AUDSHEET");
        child.work_dir = request.work_dir;
        child.unset_env = {"WTN_UI_PIPE"};
        const wtn::test::ChildResult result = wtn::test::run_child(child);
        EXPECT_EQ(result.exit_code, 0) << result.err;
        return result.exit_code;
    };
    window.services.processes = &w.f.processes;
    run_Click(window);
    ASSERT_EQ(w.f.boxes.questions().size(), 1u); // to save the changed conditions
    ASSERT_TRUE(w.f.boxes.notes().empty()) << w.f.boxes.notes().front();

    std::vector<std::string> lines;
    std::istringstream list(cp932_to_utf8(w.f.folder.read("CHKLIST.TMP")));
    for (std::string line; std::getline(list, line);)
        lines.push_back(line);
    for (const TypedBox& b : typed) {
        EXPECT_EQ(listed_value(lines, b.listed, b.field), std::stod(b.typed))
            << b.row << " " << b.column << " typed " << b.typed << ", listed under "
            << path_text(b.listed);
    }
}

TEST(CaptionChain, EveryTypedValueIsListedUnderItsOwnCaption) {
    // Piles of free choice open the reduction ratios; hb given opens its boxes.
    expect_listed_as_typed({{3, 0, "矢板形式", "矢板任意指定"},
                            {2, 0, "ｈｂ：有義波高の５倍離れた地点の地盤高（m）", "直接入力"}},
                           typed_boxes());
}

// The boxes the first run leaves closed: the seismic coefficient from its
// factors, the given tip of the multi-layer method, and the H.H.W.L. and the
// user's tide level studied and drawn in the construction stage.
TEST(CaptionChain, TheBoxesOfTheOtherChoicesAreListedUnderTheirCaptions) {
    const char* hb = "ｈｂ：有義波高の５倍離れた地点の地盤高（m）";
    expect_listed_as_typed(
        {{0, 0, "根入れ部の計算方法", "ﾁｬﾝの方式（多層地盤）"},
         {1, 1, "設計震度", "係数により計算"},
         {2, 0, "検討レベル", "    Ｈ．Ｈ．Ｗ．Ｌ．"},
         {2, 0, "検討レベル", "Ｈ．Ｈ．Ｗ．Ｌ．"},
         {2, 0, "検討レベル", "    任意潮位"},
         {2, 0, "検討レベル", "任意潮位"},
         {2, 0, hb, "直接入力"}},
        {
            {0, 1, "設計潮位（m）", "Ｈ．Ｈ．Ｗ．Ｌ．", "", "1.85", {"【高さ条件】", "H.H.W.L."}},
            {0, 1, "設計潮位（m）", "任意潮位", "", "0.65", {"【高さ条件】", "任意潮位面"}},
            {0,
             1,
             "",
             "矢板の根入れ高（m）",
             "",
             "-12.25",
             {"【高さ条件】", "矢板の根入れ先端高さ(m)"}},
            {1, 1, "設計震度", "地域別震度", "", "0.21", {"【地震時】", "設計震度", "地域別震度"}},
            {1,
             1,
             "設計震度",
             "地盤種別係数",
             "",
             "1.15",
             {"【地震時】", "設計震度", "地盤種別係数"}},
            {1, 1, "設計震度", "重要度係数", "", "1.25", {"【地震時】", "設計震度", "重要度係数"}},
            {2,
             0,
             hb,
             "Ｈ．Ｈ．Ｗ．Ｌ．",
             "",
             "-2.35",
             {"【施工時】", "hb:有義波高の5倍離れた", "H.H.W.L."}},
            {2,
             0,
             hb,
             "任意潮位",
             "",
             "-2.95",
             {"【施工時】", "hb:有義波高の5倍離れた", "任意潮位面"}},
        });
}

// A joint efficiency typed as a percentage, as a new user might (45 for
// 0.45), is refused when the box is left: the message names the box and the
// range, the box shows its value again and the design data keep it, so no
// run computes a wall with piles 45 times stiffer than they are.
TEST(RefusedValues, AJointEfficiencyTypedAsAPercentageIsRefusedWhenTheBoxIsLeft) {
    WindowRun w;
    ASSERT_NO_FATAL_FAILURE(w.open_example("seismic_sand.tn2"));
    QWidget* page = show_page(w, 3, 0);
    ASSERT_NE(page, nullptr);
    QWidget* frame = frame_on(*page, "矢板の継ぎ手効率（α）");
    ASSERT_NE(frame, nullptr);
    const TypedBox joint{3, 0, "矢板の継ぎ手効率（α）", "矢板断面計算時（ I ）", "", "45", {}};
    const std::vector<QWidget*> captions = captions_in(*frame, qt_text(joint.row));
    ASSERT_EQ(captions.size(), 1u);
    QLineEdit* box = box_beside(*captions[0], joint);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isEnabled());
    const QString before = box->text();
    const double stored = w.f.data.yaita_dat.joint_alpha[1];
    ASSERT_LE(stored, 1.0);

    type_over(*box, qt_text(joint.typed));
    QApplication::processEvents();

    const std::vector<std::string> notes = w.f.boxes.notes();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes[0].find("矢板断面計算時"), std::string::npos) << notes[0];
    EXPECT_NE(notes[0].find("0.3 以上 1 以下"), std::string::npos) << notes[0];
    EXPECT_EQ(box->text(), before);
    w.f.window->store_all_screens();
    EXPECT_EQ(w.f.data.yaita_dat.joint_alpha[1], stored);
}

} // namespace
} // namespace wtn::mainwin::test
