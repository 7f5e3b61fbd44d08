/*
 * Turns the numbered error codes into their message texts, fills the marks in those texts, and
 * shows an error box before stopping. Each of the three tables is read by using a code's integer
 * value as the index. Compile-time checks keep every entry at its code's position and tie each
 * table's size to its enum's last code. input_error_text fills the place marks; item_error_text
 * and repeated_key_text build on it and add marks of their own. Every stop goes through
 * show_and_stop, so the box is always shown before stop_program runs.
 */
#include "error_messages.h"

#include "cp932_codec.h"
#include "item_captions.h"
#include "message_box.h"
#include "program_stop.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <string>

namespace wtn {

namespace {

// One table entry. It is a template so the three code enums share one layout and one order check.
template <class Code> struct Message {
    Code code;
    const char* text;
};

// The general table. Entry i must carry the code whose value is i. Texts with marks such as %FILE,
// %KEY or %VALUE are templates that the builders below fill. Texts without marks are shown as they
// stand.
constexpr std::array<Message<ErrorCode>, kErrorMessageCount> kErrorMessages = {{
    {ErrorCode::NoDataFile, "(ERROR)-データファイルが選択されていません.\n"},
    {ErrorCode::NeireCmOpen, "(ERROR)-根入れ部計算結果ファイル(neire_cm.prn)がオープンできません."},
    {ErrorCode::NeireOpen, "(ERROR)-根入れ部計算結果ファイル(neire.prn)がオープンできません."},
    {ErrorCode::BuoyantWeight, "(ERROR)-震度の計算でγが 10.0 以下になっています."},
    {ErrorCode::FailureAngleRoot, "(ERROR)-崩壊角の計算でルートの中がマイナス値になりました."},
    {ErrorCode::NoGroundCrossing, "(ERROR)-地表面との交点が検索できません."},
    {ErrorCode::ChangArea, "(ERROR)-チャンの計算用のメモリが確保できません."},
    {ErrorCode::StressArea, "(ERROR)-応力度計算用のメモリが確保できません."},
    {ErrorCode::DeformationArea, "(ERROR)-変形係数計算用のメモリが確保できません."},
    {ErrorCode::DisplacementArea, "(ERROR)-変位量計算用のメモリが確保できません."},
    {ErrorCode::CustomisationOpen,
     "(ERROR)-カスタマイズ用ファイル(TVNCSTM.DAT)がオープンできません."},
    {ErrorCode::CursorArea1, "(ERROR)-カーソル移動チェックのための領域１が確保できません."},
    {ErrorCode::CursorArea2, "(ERROR)-カーソル移動チェックのための領域２が確保できません."},
    {ErrorCode::PressureCoefficientRoot,
     "(ERROR)-土圧係数の計算でルートの中がマイナス値になりました."},
    {ErrorCode::TrialTableOpen, "(ERROR)-トライアル結果表ファイルがオープンできません."},
    {ErrorCode::SteelPileFileOpen, "(ERROR)-矢板データファイル(YAITA.D01)がオープンできません."},
    {ErrorCode::PileDataArea, "(ERROR)-矢板データ用のメモリが確保できません."},
    {ErrorCode::LandLayerOrder, "(ERROR)-陸側の土層の標高が逆転しています."},
    {ErrorCode::SeaLayerOrder, "(ERROR)-海側の土層の標高が逆転しています."},
    {ErrorCode::NoSeabedInLand, "(ERROR)-陸側の土層内に海底面がありません."},
    {ErrorCode::NoResidualWaterInLand, "(ERROR)-陸側の土層内に残留水位がありません."},
    {ErrorCode::NoGroundCrownInLand, "(ERROR)-陸側の土層内に地表面天端がありません."},
    {ErrorCode::NoSeabedInSea, "(ERROR)-海側の土層内に海底面がありません."},
    {ErrorCode::DerivedNZero, "(ERROR)-計算したＮ値が 0.0 になりました."},
    {ErrorCode::LandAboveSuperstructure,
     "(ERROR)-陸側土層の開始位置が上部工天端位置より上になっています."},
    {ErrorCode::SeaBelowSeabed, "(ERROR)-海側土層の開始位置が設計海底面位置より下になっています."},
    {ErrorCode::FillEndsBelowCrown,
     "(ERROR)-盛土データの終了位置が地表面天端位置よりも低くなっています."},
    {ErrorCode::FillOrder, "(ERROR)-盛土の標高が逆転しています."},
    {ErrorCode::SurchargeOverlap, "(ERROR)-上載荷重が重複しています。"},
    {ErrorCode::T2OverT1, "(ERROR)-t2/t1が 1.0 よりも大きくなりました."},
    {ErrorCode::ConditionDrawingArea, "(ERROR)-設計条件図印字用データ領域が確保できません."},
    {ErrorCode::SurchargeDrawingArea, "(ERROR)-上載荷重図印字用データ領域が確保できません."},
    {ErrorCode::PressureDrawingArea, "(ERROR)-土圧図印字用データ領域が確保できません."},
    {ErrorCode::MomentDrawingArea, "(ERROR)-モーメント図印字用データ領域が確保できません."},
    {ErrorCode::DimensionArea1, "(ERROR)-寸法線チェック用領域１が確保できません."},
    {ErrorCode::DimensionArea2, "(ERROR)-寸法線チェック用領域２が確保できません."},
    {ErrorCode::DimensionArea3, "(ERROR)-寸法線チェック用領域３が確保できません."},
    {ErrorCode::DimensionArea4, "(ERROR)-寸法線チェック用領域４が確保できません."},
    {ErrorCode::DimensionArea5, "(ERROR)-寸法線チェック用領域５が確保できません."},
    {ErrorCode::PortMethodArea1, "(ERROR)-港研方式の計算用のメモリ１が確保できません."},
    {ErrorCode::PortMethodArea2, "(ERROR)-港研方式の計算用のメモリ２が確保できません."},
    {ErrorCode::StandardCurveOpen, "(ERROR)-基準曲線表ファイルがオープンできません."},
    {ErrorCode::LogTsOutsideCurves, "(ERROR)-指定した logＴs が基準曲線表内に収まっていません."},
    {ErrorCode::TipBelowLastLayer, "(ERROR)-最終土層が根入れ深さよりも浅くなっています."},
    {ErrorCode::MatrixArea1, "(ERROR)-伝達マトリックスの計算用のメモリ１が確保できません."},
    {ErrorCode::MatrixArea2, "(ERROR)-伝達マトリックスの計算用のメモリ２が確保できません."},
    {ErrorCode::MatrixRigidity, "(ERROR)-伝達マトリックスの計算用のメモリ３が確保できません."},
    {ErrorCode::MatrixLength, "(ERROR)-伝達マトリックスの計算用のメモリ４が確保できません."},
    {ErrorCode::MatrixKh, "(ERROR)-伝達マトリックスの計算用のメモリ５が確保できません."},
    {ErrorCode::MatrixBeta, "(ERROR)-伝達マトリックスの計算用のメモリ６が確保できません."},
    {ErrorCode::MatrixFactor, "(ERROR)-伝達マトリックスの計算用のメモリ７が確保できません."},
    {ErrorCode::MatrixArea8, "(ERROR)-伝達マトリックスの計算用のメモリ８が確保できません."},
    {ErrorCode::MatrixArea9, "(ERROR)-伝達マトリックスの計算用のメモリ９が確保できません."},
    {ErrorCode::FieldMatrices, "(ERROR)-伝達マトリックスの計算用のメモリ１０が確保できません."},
    {ErrorCode::NodeStates, "(ERROR)-伝達マトリックスの計算用のメモリ１１が確保できません."},
    {ErrorCode::PileTipCondition, "(ERROR)-杭先端条件がおかしい."},
    {ErrorCode::NoFirstMomentZero,
     "(ERROR)-杭の長さを超えても最大曲げﾓｰﾒﾝﾄの第一ｾﾞﾛ点が検索できません."},
    {ErrorCode::ScaleXZero, "(ERROR)-スケールの計算中にＸ方向の座標値が 0.0 になりました."},
    {ErrorCode::NoMidPileMaximum, "(ERROR)-杭の中間部に最大モーメントが存在しません."},
    {ErrorCode::NoDepthWithinPile, "(ERROR)-杭の全長を越えても該当する深さが求まりません."},
    {ErrorCode::ZeroFillTooLarge, "(ERROR)-配列の０クリアーで　n  が大きすぎます."},
    {ErrorCode::NegativeCohesion, "(ERROR)-粘着力Ｃが－値になりました."},
    {ErrorCode::NoVirtualSeabed, "(ERROR)-仮想海底面が検索できません."},
    {ErrorCode::ScaleYZero, "(ERROR)-スケールの計算中にＹ方向の座標値が 0.0 になりました."},
    {ErrorCode::NoFillLayers, "(ERROR)-盛土の土層が検出できません."},
    {ErrorCode::FillOnFlatGround,
     "(ERROR)-地表面形状のレベルが天端位置の場合、盛土土層は必要ありません."},
    {ErrorCode::FillBelowGround,
     "(ERROR)-盛土の開始ﾚﾍﾞﾙは、最大の地表面ﾚﾍﾞﾙより高い位置にして下さい."},
    {ErrorCode::KhZero, "(ERROR)-横方向地盤反力係数又は、横抵抗定数が0.0になっています."},
    {ErrorCode::CorrosionTableOpen,
     "(ERROR)-鋼矢板の腐食の表ﾃﾞｰﾀﾌｧｲﾙ(YAITA.FDM)がｵｰﾌﾟﾝできません."},
    {ErrorCode::NoInverseBetaDepth, "(ERROR)-１／βの深さが検索できません."},
    {ErrorCode::GairyokOpen, "(ERROR)-外力計算結果ファイル(GAIRYOK.DAT)がオープンできません."},
    {ErrorCode::OkYaitaOpen, "(ERROR)-決定矢板ファイル(OK_YAITA.DAT)がオープンできません."},
    {ErrorCode::NeireTlOpen, "(ERROR)-根入れ部計算結果ファイル(neire_tl.prn)がオープンできません."},
    {ErrorCode::PrgSwOpen, "(ERROR)-システムSWファイル(prg_sw.dat)がオープンできません."},
    {ErrorCode::LandStartsBelowSeabed,
     "(ERROR)-陸側土層の開始位置が設計海底面位置より下になっています."},
    {ErrorCode::NoSuperstructureCrownInLand, "(ERROR)-陸側の土層内に上部工天端がありません."},
    {ErrorCode::ConcretePileFileOpen,
     "(ERROR)-PC矢板データファイル(YAITA.C01)がオープンできません."},
    {ErrorCode::NoPileChosen, "(ERROR)-矢板データが１件も選択されていません.\n"},
    {ErrorCode::ZeroReduction, "(ERROR)-矢板の低減率が 0.0 になっています.\n"},
    {ErrorCode::SeaKhZero, "(ERROR)-海側の横抵抗定数が0.0になっています."},
    {ErrorCode::LandKhZero, "(ERROR)-陸側の横抵抗定数が0.0になっています."},
    {ErrorCode::InputNotNumber,
     "(ERROR)-%FILEの入力データ(%KEY)の%ITEM番目の項目が数値ではありません(%LINE行目)."},
    {ErrorCode::InputNotWhole,
     "(ERROR)-%FILEの入力データ(%KEY)の%ITEM番目の項目が整数ではありません(%LINE行目)."},
    {ErrorCode::InputOutOfRange,
     "(ERROR)-%FILEの入力データ(%KEY)の%ITEM番目の項目が入力できる範囲を超えています(%LINE行目)."},
    {ErrorCode::InputKeyMissing, "(ERROR)-%FILEの入力データに(%KEY)の行がありません."},
    {ErrorCode::InputLineCut, "(ERROR)-%FILEの入力データの最終行が途中で切れています(%LINE行目)."},
    {ErrorCode::NotANumber, "(ERROR)-計算値が数値になりません(%VALUE)."},
    {ErrorCode::InputItemCount,
     "(ERROR)-%FILEの入力データ(%KEY)の項目数が正しくありません(%LINE行目)."},
    {ErrorCode::InputOutsideRange,
     "(ERROR)-%FILEの入力データ(%KEY)の%ITEM番目の項目が範囲(%RANGE)を外れています(%LINE行目)."},
    {ErrorCode::InputUnknownKey,
     "(ERROR)-%FILEの入力データの%LINE行目のキー(%KEY)が正しくありません."},
    {ErrorCode::InputSubmergedWeight, "(ERROR)-%CAPTION %VALUE が飽和重量から水の単位体積重量(10.0)"
                                      "を引いた値ではありません (%PAGE、%FILE %KEY %ITEM番目、"
                                      "%LINE行目)."},
    {ErrorCode::InputNotListed, "(ERROR)-%FILEの入力データ(%KEY)の%ITEM番目の項目(%VALUE)は"
                                "%RANGEのいずれかでなければなりません(%LINE行目)."},
    {ErrorCode::InputKeyCommentedOut, "(ERROR)-%FILEの入力データに(%KEY)の行がありません"
                                      "(%LINE行目の(%KEY)の行は「#」で始まる注釈になっています)."},
    {ErrorCode::InputKeyRepeated, "(ERROR)-%FILEの入力データの(%KEY)の行は1行だけのはずが、"
                                  "%FIRST行目と%LINE行目の2行にあります."},
    {ErrorCode::InputItemOutsideRange, "(ERROR)-%CAPTION %VALUE が範囲(%RANGE)を外れています "
                                       "(%PAGE、%FILE %KEY %ITEM番目、%LINE行目)."},
    {ErrorCode::InputItemsOutOfOrder, "(ERROR)-%CAPTION %VALUE は %SECONDCAPTION %SECONDVALUE "
                                      "%RANGEでなければなりません (%PLACES)."},
    {ErrorCode::InputItemNotNumber,
     "(ERROR)-%CAPTION の値が数値ではありません (%PAGE、%FILE %KEY %ITEM番目、%LINE行目)."},
    {ErrorCode::InputItemNotWhole, "(ERROR)-%CAPTION %VALUE は整数でなければなりません "
                                   "(%PAGE、%FILE %KEY %ITEM番目、%LINE行目)."},
    {ErrorCode::InputItemNotListed,
     "(ERROR)-%CAPTION %VALUE は %RANGE のいずれかでなければなりません "
     "(%PAGE、%FILE %KEY %ITEM番目、%LINE行目)."},
}};

// The wave program's table. It follows the same position rule as the general table.
constexpr std::array<Message<WaveErrorCode>, kWaveErrorMessageCount> kWaveErrorMessages = {{
    {WaveErrorCode::CommonArea, "(ERROR)-共通項目用データ領域が確保できません.\n"},
    {WaveErrorCode::GodaArea, "(ERROR)-合田式用データ領域が確保できません.\n"},
    {WaveErrorCode::KurodaArea, "(ERROR)-黒田式用データ領域が確保できません.\n"},
    {WaveErrorCode::PressureRows, "(ERROR)-波圧計算結果保存用配列領域が確保できません.\n"},
    {WaveErrorCode::ResultantArea, "(ERROR)-合力計算結果データ領域が確保できません.\n"},
    {WaveErrorCode::ForceRows, "(ERROR)-各水平力用配列領域が確保できません.\n"},
    {WaveErrorCode::WavDataOpen, "(ERROR)-波圧計算結果ファイル(WAV_DATA.PRN)がオープンできません."},
}};

// The input-check table. It follows the same position rule.
constexpr std::array<Message<InputCheckCode>, kInputCheckMessageCount> kInputCheckMessages = {{
    {InputCheckCode::SeabedNotChosen, "(ERROR)-仮想海底面位置が選択されていません."},
    {InputCheckCode::ScreenArea, "(ERROR)-画面表示用領域が確保できません."},
    {InputCheckCode::SwitchMismatchesMethod,
     "(ERROR)-計算スイッチの項目が根入れ部の計算方法と合っていません."},
    {InputCheckCode::NoTideStudied, "(ERROR)-どこか１潮位Levelは、「検討する」を指定してください."},
    {InputCheckCode::AutoNeedsValue,
     "(ERROR)-自動計算を行う場合は、0.0以外の値を入力してください.\n"},
}};

// Each code must stand at its own position, so a message added or moved
// without its name fails the build.
template <class Code, std::size_t N>
constexpr bool in_code_order(const std::array<Message<Code>, N>& table) {
    // Checks every slot. If a table has fewer initialisers than its count, the trailing slots are
    // value-initialised with code 0 and a null text. Those slots fail this test at their index, so
    // the build stops.
    for (std::size_t i = 0; i < N; ++i) {
        if (static_cast<std::size_t>(table[i].code) != i) return false;
    }
    return true;
}
// Each table is checked separately because each has its own enum.
static_assert(in_code_order(kErrorMessages));
static_assert(in_code_order(kWaveErrorMessages));
static_assert(in_code_order(kInputCheckMessages));
// Ties each count constant to the last code of its enum. A code added to an enum without raising
// its count fails here. A code added without a message fails the order checks above.
static_assert(static_cast<int>(ErrorCode::InputItemNotListed) + 1 == kErrorMessageCount);
static_assert(static_cast<int>(WaveErrorCode::WavDataOpen) + 1 == kWaveErrorMessageCount);
static_assert(static_cast<int>(InputCheckCode::AutoNeedsValue) + 1 == kInputCheckMessageCount);

// Every mark in text replaced by value.
void put_mark(std::string& text, std::string_view mark, std::string_view value) {
    // The search resumes past the inserted value, so a value that contains the mark itself is not
    // replaced again and the loop ends. Marks match whole, percent sign included, so %VALUE leaves
    // %SECONDVALUE alone and %CAPTION leaves %SECONDCAPTION alone. Example: "%KEY=%KEY" with value
    // "A" becomes "A=A".
    for (std::size_t at = text.find(mark); at != std::string::npos;
         at = text.find(mark, at + value.size()))
        text.replace(at, mark.size(), value);
}

// Uses the code's integer value as the index. The order assertions make that index the entry
// written beside the code.
template <class Code, std::size_t N>
const char* text_of(const std::array<Message<Code>, N>& table, Code code) {
    return table[static_cast<std::size_t>(code)].text;
}

// Shows the box first, so the message is on screen before stop_program runs. Declared noreturn so
// the stop_with_* functions can be noreturn too.
[[noreturn]] void show_and_stop(std::string_view text) {
    show_error(text);
    stop_program();
}

} // namespace

// The overload is chosen by the enum type, so each code family reads only its own table.
const char* error_message(ErrorCode code) {
    return text_of(kErrorMessages, code);
}
const char* error_message(WaveErrorCode code) {
    return text_of(kWaveErrorMessages, code);
}
const char* error_message(InputCheckCode code) {
    return text_of(kInputCheckMessages, code);
}

// Works on a copy of the table text. A mark the text does not hold is simply not found. A
// defaulted empty file or range puts nothing in place of its mark. %VALUE is left in the text for
// the caller.
std::string input_error_text(ErrorCode code, std::string_view key, std::size_t item,
                             std::size_t line, std::string_view file, std::string_view range) {
    std::string text = error_message(code);
    put_mark(text, "%KEY", key);
    put_mark(text, "%ITEM", std::to_string(item));
    put_mark(text, "%LINE", std::to_string(line));
    put_mark(text, "%FILE", file);
    put_mark(text, "%RANGE", range);
    return text;
}

// Formats the number with value_as_shown for this caption, so the message shows the value as the
// item's box shows it. The string overload then does the rest.
std::string item_error_text(ErrorCode code, const ItemCaption& caption, double value,
                            const InputPlace& place, std::string_view range) {
    return item_error_text(code, caption, value_as_shown(caption, value), place, range);
}

std::string item_error_text(ErrorCode code, const ItemCaption& caption, std::string_view value,
                            const InputPlace& place, std::string_view range) {
    // The place's row goes to caption_printed along with the caption. %CAPTION, %VALUE and %PAGE
    // are filled after the marks that input_error_text fills.
    std::string text = input_error_text(code, place.key, place.item, place.line, place.file, range);
    put_mark(text, "%CAPTION", caption_printed(caption, place.row));
    put_mark(text, "%VALUE", value);
    put_mark(text, "%PAGE", page_printed(caption));
    return text;
}

std::string repeated_key_text(std::string_view key, std::size_t first_line, std::size_t second_line,
                              std::string_view file) {
    std::string text = input_error_text(ErrorCode::InputKeyRepeated, key, 0, second_line, file);
    put_mark(text, "%FIRST", std::to_string(first_line));
    return text;
}

// The NotANumber text holds %VALUE once, so a single replace is enough here. %g prints the
// non-number as the C library spells it, such as "nan" or "inf". 32 bytes holds any %g output of a
// double.
std::string not_finite_text(double value) {
    std::string text = error_message(ErrorCode::NotANumber);
    char shown[32];
    std::snprintf(shown, sizeof shown, "%g", value);
    const std::string_view mark = "%VALUE";
    text.replace(text.find(mark), mark.size(), shown);
    return text;
}

// Half-width katakana are single bytes in code page 932, so the range 0xA1–0xDF passes through
// along with printable ASCII.
std::string shown_file_text(std::string_view bytes) {
    constexpr unsigned char kFirstHalfWidthKana = 0xA1;
    constexpr unsigned char kLastHalfWidthKana = 0xDF;
    std::string shown;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // Tab, carriage return and line feed are below 0x20, so they come out as [0x09], [0x0D]
        // and [0x0A]. Example: the bytes 0x41 0x0D give "A[0x0D]".
        if ((byte >= 0x20 && byte < 0x7F) ||
            (byte >= kFirstHalfWidthKana && byte <= kLastHalfWidthKana)) {
            shown += bytes[i];
        } else if (is_cp932_double_byte(bytes, i)) {
            shown.append(bytes.substr(i, 2));
            // Skips the trail byte so it is not judged again on its own. A code page 932 trail
            // byte can fall in the printable ASCII range.
            ++i;
        } else {
            char code[8];
            // "[0xNN]" is six characters plus the terminator, so the 8-byte buffer holds it.
            std::snprintf(code, sizeof code, "[0x%02X]", byte);
            shown += code;
        }
    }
    return shown;
}

// Shows the box without stopping. It returns 0 so a caller can return the result directly.
int show_error(std::string_view text) {
    show_error_box(text);
    return 0;
}

void stop_with_error(ErrorCode code) {
    show_and_stop(error_message(code));
}
void stop_with_error(std::string_view text) {
    show_and_stop(text);
}
void stop_with_wave_error(WaveErrorCode code) {
    show_and_stop(error_message(code));
}
void stop_with_wave_error(std::string_view text) {
    show_and_stop(text);
}
void stop_with_naming(std::string_view text, const std::string& naming) {
    std::string shown(text);
    // An empty naming adds no extra line, so the box shows only the message.
    if (!naming.empty()) shown += "\n" + naming;
    show_and_stop(shown);
}
void stop_with_naming(std::string_view text, const StopNaming& naming) {
    // The naming callable runs only here, when the stop happens. An empty std::function gives an
    // empty string, so no naming line is added.
    stop_with_naming(text, naming ? naming() : std::string());
}
// Same path as the other stops, with the text taken from the input-check table.
void stop_with_input_check_error(InputCheckCode code) {
    show_and_stop(error_message(code));
}

} // namespace wtn
