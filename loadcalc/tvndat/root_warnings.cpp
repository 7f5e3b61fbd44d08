#include "root_warnings.h"

#include "message_box.h"

namespace wtn {
namespace {

// What the run has met: whether a root was asked about, and whether a
// seismic angle took part in any of them.
struct NegativeRoots {
    bool met = false;
    bool seismic = false;
};

NegativeRoots& run_roots() {
    static NegativeRoots roots;
    return roots;
}

} // namespace

void warn_negative_root(const char* text, double theta) {
    NegativeRoots& roots = run_roots();
    if (theta > 0.0) roots.seismic = true;
    if (roots.met) return;
    warn_or_stop(text);
    roots.met = true;
}

std::string negative_root_cause() {
    const NegativeRoots& roots = run_roots();
    if (!roots.met) return {};
    if (roots.seismic) {
        return "土圧の計算で√内が負の値になり 0.0 として続行しました: 震度が土の内部摩擦角に対して"
               "大きすぎます.完成時の画面の「設計震度」(見かけの震度)を確認して下さい.";
    }
    return "土圧の計算で√内が負の値になり 0.0 として続行しました: 地表面又は設計海底面の傾斜角が"
           "土の内部摩擦角に対して大きすぎます.地表面の画面の「傾斜角」を確認して下さい.";
}

void reset_negative_roots() {
    run_roots() = NegativeRoots{};
}

} // namespace wtn
