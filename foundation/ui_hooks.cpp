/*
 * Routes message boxes, questions and beeps to handlers held in two file-wide variables, so
 * callers need no window system. Tell and Ask prefer the sink they are given and otherwise go
 * through QMessageBox, which calls the handler or prints the text and takes the answer from
 * DefaultMessageBoxAnswer.
 */
#include "foundation/ui_hooks.h"

#include <cstdio>
#include <initializer_list>

namespace {

MessageBoxHandler g_box;
MessageBeepHandler g_beep;

}  // namespace

// The default-button bits are a position in the answer list of the button set: MB_YESNO |
// MB_DEFBUTTON2 is 0x0104, so knopf is 1 and the answer is IDNO.
int DefaultMessageBoxAnswer(unsigned type) {
  const unsigned knopf = (type & MB_DEFMASK) >> 8;  // 0 first, 1 second, 2 third button
  auto waehle = [knopf](std::initializer_list<int> knoepfe) {
    const int* p = knoepfe.begin();
    // A position beyond the set, such as MB_DEFBUTTON3 with MB_YESNO, gives the first button.
    return knopf < knoepfe.size() ? p[knopf] : p[0];
  };
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return waehle({IDOK, IDCANCEL});
    case MB_ABORTRETRYIGNORE: return waehle({IDABORT, IDRETRY, IDIGNORE});
    case MB_YESNOCANCEL: return waehle({IDYES, IDNO, IDCANCEL});
    case MB_YESNO: return waehle({IDYES, IDNO});
    case MB_RETRYCANCEL: return waehle({IDRETRY, IDCANCEL});
    default: return IDOK;
  }
}

int QMessageBox(const std::string& text, const std::string& caption, unsigned type) {
  if (g_box) return g_box(text, caption, type);
  if (!caption.empty()) std::fprintf(stderr, "%s: ", caption.c_str());
  std::fprintf(stderr, "%s\n", text.c_str());
  return DefaultMessageBoxAnswer(type);
}

void Tell(const MessageSink& sink, const std::string& text, unsigned type) {
  if (sink)
    sink(text, type);
  else
    QMessageBox(text, {}, type);
}

bool Ask(const QuestionSink& sink, const std::string& text, unsigned type) {
  if (sink) return sink(text, type);
  const int antwort = QMessageBox(text, {}, type);
  return antwort == IDYES || antwort == IDOK;
}

void QMessageBeep(int type) {
  if (g_beep) g_beep(type);
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
  MessageBoxHandler alt = std::move(g_box);
  g_box = std::move(handler);
  return alt;
}

MessageBeepHandler SetMessageBeepHandler(MessageBeepHandler handler) {
  MessageBeepHandler alt = std::move(g_beep);
  g_beep = std::move(handler);
  return alt;
}
