// The numbered error messages of the batch programs and the box that shows
// them. Every fatal condition shows one error box and then stops the
// program with exit code 1. Texts are code page 932 bytes. The codes are the
// positions of the messages in their tables; error_messages.cpp writes each
// message beside its code and checks the order at compile time.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace wtn {

// Codes of the general table.
enum class ErrorCode : int {
    NoDataFile,
    NeireCmOpen,
    NeireOpen,
    BuoyantWeight,
    FailureAngleRoot,
    NoGroundCrossing,
    ChangArea,
    StressArea,
    DeformationArea,
    DisplacementArea,
    CustomisationOpen,
    CursorArea1,
    CursorArea2,
    PressureCoefficientRoot,
    TrialTableOpen,
    SteelPileFileOpen,
    PileDataArea,
    LandLayerOrder,
    SeaLayerOrder,
    NoSeabedInLand,
    NoResidualWaterInLand,
    NoGroundCrownInLand,
    NoSeabedInSea,
    DerivedNZero,
    LandAboveSuperstructure,
    SeaBelowSeabed,
    FillEndsBelowCrown,
    FillOrder,
    SurchargeOverlap,
    T2OverT1,
    ConditionDrawingArea,
    SurchargeDrawingArea,
    PressureDrawingArea,
    MomentDrawingArea,
    DimensionArea1,
    DimensionArea2,
    DimensionArea3,
    DimensionArea4,
    DimensionArea5,
    PortMethodArea1,
    PortMethodArea2,
    StandardCurveOpen,
    LogTsOutsideCurves,
    TipBelowLastLayer,
    MatrixArea1,
    MatrixArea2,
    MatrixRigidity,
    MatrixLength,
    MatrixKh,
    MatrixBeta,
    MatrixFactor,
    MatrixArea8,
    MatrixArea9,
    FieldMatrices,
    NodeStates,
    PileTipCondition,
    NoFirstMomentZero,
    ScaleXZero,
    NoMidPileMaximum,
    NoDepthWithinPile,
    ZeroFillTooLarge,
    NegativeCohesion,
    NoVirtualSeabed,
    ScaleYZero,
    NoFillLayers,
    FillOnFlatGround,
    FillBelowGround,
    KhZero,
    CorrosionTableOpen,
    NoInverseBetaDepth,
    GairyokOpen,
    OkYaitaOpen,
    NeireTlOpen,
    PrgSwOpen,
    LandStartsBelowSeabed,
    NoSuperstructureCrownInLand,
    ConcretePileFileOpen,
    NoPileChosen,
    ZeroReduction,
    SeaKhZero,
    LandKhZero,
    InputNotNumber,
    InputNotWhole,
    InputOutOfRange,
    InputKeyMissing,
    InputLineCut,
    NotANumber,
    InputItemCount,
    InputOutsideRange,
    InputUnknownKey,
    InputSubmergedWeight,
    InputNotListed,
    InputKeyCommentedOut,
    InputKeyRepeated,
    InputItemOutsideRange,
    InputItemsOutOfOrder,
    InputItemNotNumber,
    InputItemNotWhole,
    InputItemNotListed,
};

// Codes of the wave program's table.
enum class WaveErrorCode : int {
    CommonArea,
    GodaArea,
    KurodaArea,
    PressureRows,
    ResultantArea,
    ForceRows,
    WavDataOpen,
};

// Codes of the input-check table.
enum class InputCheckCode : int {
    SeabedNotChosen,
    ScreenArea,
    SwitchMismatchesMethod,
    NoTideStudied,
    AutoNeedsValue,
};

inline constexpr int kErrorMessageCount = 99;
inline constexpr int kWaveErrorMessageCount = 7;
inline constexpr int kInputCheckMessageCount = 5;

// The table text of a code.
const char* error_message(ErrorCode code);
const char* error_message(WaveErrorCode code);
const char* error_message(InputCheckCode code);

// The text of a message about an item of the calculation input, with the
// key, the item's number and the line's number put in wherever the table
// text holds "%KEY", "%ITEM" and "%LINE", and the file's name and the item's
// range (or a code's list) wherever it holds "%FILE" and "%RANGE". The
// caller puts the value itself in for "%VALUE".
std::string input_error_text(ErrorCode code, std::string_view key, std::size_t item,
                             std::size_t line, std::string_view file = {},
                             std::string_view range = {});

struct ItemCaption; // item_captions.h

// Where an item of the calculation input stands: the file's name, the key
// of its line, the item's number on the line, the line's number and, for a
// key of rows, the 1-based row the line fills (as the screen numbers it).
struct InputPlace {
    std::string_view file;
    std::string_view key;
    std::size_t item = 0;
    std::size_t line = 0;
    std::size_t row = 0;
};

// The text of a message that refuses the value of an item: as input_error_text
// at the item's place, with the item's caption, its value as its box shows it
// and its screen wherever the table text holds "%CAPTION", "%VALUE" and
// "%PAGE". A check between items refuses through a table text of its own
// with these marks, naming the item the engineer should change.
std::string item_error_text(ErrorCode code, const ItemCaption& caption, double value,
                            const InputPlace& place, std::string_view range = {});
// The same with the value put in as given ("2.0×10^5").
std::string item_error_text(ErrorCode code, const ItemCaption& caption, std::string_view value,
                            const InputPlace& place, std::string_view range = {});

// The message of a key that the file holds once written on two lines: the
// key, the first line's number and the second's.
std::string repeated_key_text(std::string_view key, std::size_t first_line, std::size_t second_line,
                              std::string_view file);

// The message of a computed value that is no number, with the value put in
// where the table text holds "%VALUE".
std::string not_finite_text(double value);

// Bytes read from a file as a message shows them: printable ASCII and code
// page 932 characters as they are, every other byte (a control byte, a byte
// of no character) as [0xNN], so a damaged file's bytes never reach the box.
std::string shown_file_text(std::string_view bytes);

// Show a text in the error box. Return 0; the caller stops.
int show_error(std::string_view text);

// Show the box, then stop the program with exit code 1.
[[noreturn]] void stop_with_error(ErrorCode code);
[[noreturn]] void stop_with_error(std::string_view text);
[[noreturn]] void stop_with_wave_error(WaveErrorCode code);
[[noreturn]] void stop_with_wave_error(std::string_view text);

// The words that name the boxes behind a stop and what to change, worked out
// only when the stop comes (layer_stop_texts.h). A formula deep in the
// calculation takes one from its caller, which knows the layer or level.
using StopNaming = std::function<std::string()>;
// Show the stop's message, then the naming on a line of its own when there is
// one, and stop the program with exit code 1.
[[noreturn]] void stop_with_naming(std::string_view text, const std::string& naming);
[[noreturn]] void stop_with_naming(std::string_view text, const StopNaming& naming);
[[noreturn]] void stop_with_input_check_error(InputCheckCode code);

} // namespace wtn
