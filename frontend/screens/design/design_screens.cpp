/*
 * Installs the load, store and judge callbacks of the window's first three screens. Every lambda
 * captures the same DesignScreens through a shared_ptr, so that object lives as long as any
 * callback. Screen 2 gets load and store only, with no judge.
 */
#include "design_screens.h"

#include <memory>

namespace wtn::design {

DesignScreens& install_design_screens(mainwin::MainWindow& window) {
    // The returned reference stays valid only while the window keeps at least one of these
    // callbacks.
    auto screens = std::make_shared<DesignScreens>(window);
    window.screens[0].load = [screens] { screens->basic.set_sekkei_jk(); };
    window.screens[0].store = [screens] { screens->basic.put_sekkei_jk(); };
    window.screens[0].judge = [screens](const ui::Control& page) {
        return screens->basic.relations_broken_on(page);
    };
    window.screens[1].load = [screens] { screens->completed.set_kanseiji_jk(); };
    window.screens[1].store = [screens] { screens->completed.put_kanseiji_jk(); };
    window.screens[1].judge = [screens](const ui::Control& page) {
        return screens->completed.relations_broken_on(page);
    };
    window.screens[2].load = [screens] { screens->construction.set_sekouji_jk(); };
    window.screens[2].store = [screens] { screens->construction.put_sekouji_jk(); };
    return *screens;
}

} // namespace wtn::design
