// What a module asks of the user interface: an input page for itself and items in the navigator.
//
// Modules live in the core, which never includes the GUI toolkit. The GUI registers these two
// callbacks at start-up; a headless run registers nothing, so every call does nothing and answers
// "not done". The callbacks receive the module as a plain object pointer and decide themselves
// which page or tree item belongs to it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

class CObject;

// Handle of a navigator item (0 = none / the tree's root).
using NavigatorItem = std::intptr_t;

struct CGuiHooks {
  // Creates (and shows) the input page `seite` of `objekt`; true when a page was created.
  std::function<bool(CObject* objekt, int seite)> erzeugeEingabeSeite;
  // Adds an item under `eltern` with the text, the image (input state) and the object as item
  // data; `seite` is the index of the page the item opens among the module's pages, -1 when the
  // object names it. Returns the new item, 0 when none was added.
  std::function<NavigatorItem(NavigatorItem eltern, const std::string& text, int bild, CObject* objekt, int seite)>
      fuegeNavigatorEintragHinzu;
};

namespace gui_hooks_detail {
inline CGuiHooks& Hooks() {
  static CGuiHooks hooks;
  return hooks;
}
}  // namespace gui_hooks_detail

// Registers the GUI's callbacks; returns the previous set so that a test can restore it.
inline CGuiHooks RegisterGuiHooks(CGuiHooks hooks) {
  return std::exchange(gui_hooks_detail::Hooks(), std::move(hooks));
}

inline bool ErzeugeEingabeSeite(CObject* objekt, int seite) {
  const auto& f = gui_hooks_detail::Hooks().erzeugeEingabeSeite;
  return f ? f(objekt, seite) : false;
}

inline NavigatorItem FuegeNavigatorEintragHinzu(NavigatorItem eltern, const std::string& text, int bild,
                                                CObject* objekt, int seite = -1) {
  const auto& f = gui_hooks_detail::Hooks().fuegeNavigatorEintragHinzu;
  return f ? f(eltern, text, bild, objekt, seite) : 0;
}
