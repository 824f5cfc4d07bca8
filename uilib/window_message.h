// The program's private window messages as one wx event.
//
// Windows of the program talk to each other with numbered messages that carry two parameters and
// answer a result. They stay one event class rather than an event type per message, so a window
// handles a number the way the rest of the code names it. A sent message is processed at once by
// the target window and its result read back; a posted one is queued and handled by the event
// loop later, with its result dropped. Like window messages, the event does not travel up to the
// parent: a window that does not handle a number leaves the result at 0.
#pragma once

#include <wx/event.h>

#include <cstdint>
#include <functional>
#include <string_view>

class wxWindow;

class CFensterNachricht : public wxEvent {
 public:
  CFensterNachricht(unsigned nachricht = 0, std::uintptr_t wParam = 0, std::intptr_t lParam = 0);

  unsigned Nachricht() const { return m_nNachricht; }
  std::uintptr_t WParam() const { return m_wParam; }
  std::intptr_t LParam() const { return m_lParam; }
  std::intptr_t Ergebnis() const { return m_nErgebnis; }
  void SetErgebnis(std::intptr_t e) { m_nErgebnis = e; }

  wxEvent* Clone() const override { return new CFensterNachricht(*this); }

 private:
  unsigned m_nNachricht;
  std::uintptr_t m_wParam;
  std::intptr_t m_lParam;
  std::intptr_t m_nErgebnis = 0;
};

wxDECLARE_EVENT(QK_EVT_FENSTER_NACHRICHT, CFensterNachricht);

// The number of a message known by its name to the windows that exchange it (an input page and
// the view that owns it know "QUARNDlgCloseMessage", not a number). The same name answers the same
// number for the whole run, the names compared exactly; numbers start at 0xC000, above the
// numbered private messages, so they meet none of them. An empty name answers 0.
unsigned RegistriereNachricht(std::string_view name);
inline constexpr unsigned kErsteRegistrierteNachricht = 0xC000;

// Processes the message in `ziel` now and answers its result (0 when nobody handled it or `ziel`
// is null).
std::intptr_t SendeNachricht(wxWindow* ziel, unsigned nachricht, std::uintptr_t wParam = 0, std::intptr_t lParam = 0);
// Queues the message for `ziel`; the event loop delivers it. False when `ziel` is null.
bool PosteNachricht(wxWindow* ziel, unsigned nachricht, std::uintptr_t wParam = 0, std::intptr_t lParam = 0);

// Binds a handler for one message number to `fenster`; other numbers pass on to further handlers.
using NachrichtenHandler = std::function<std::intptr_t(std::uintptr_t wParam, std::intptr_t lParam)>;
void BindeNachricht(wxEvtHandler& fenster, unsigned nachricht, NachrichtenHandler handler);
