/*
 * Gives windows numbered messages with two parameters and a result, carried by one wx event type.
 * Names are turned into numbers shared by the whole run; a message is sent at once, with its
 * result handed back, or queued for later. Handlers bound to a window pick out their own number.
 */
#include "uilib/window_message.h"

#include <wx/window.h>

#include <map>
#include <mutex>
#include <string>
#include <utility>

wxDEFINE_EVENT(QK_EVT_FENSTER_NACHRICHT, CFensterNachricht);

unsigned RegistriereNachricht(std::string_view name) {
  if (name.empty()) return 0;
  // One table for the run: every window that names a message must meet the same number.
  static std::mutex sperre;
  static std::map<std::string, unsigned, std::less<>> nummern;
  std::lock_guard<std::mutex> lock(sperre);
  if (auto it = nummern.find(name); it != nummern.end()) return it->second;
  // Entries are never removed, so the count yields a fresh number: the third name gets the first
  // number plus 2.
  const unsigned nummer = kErsteRegistrierteNachricht + static_cast<unsigned>(nummern.size());
  nummern.emplace(std::string(name), nummer);
  return nummer;
}

CFensterNachricht::CFensterNachricht(unsigned nachricht, std::uintptr_t wParam, std::intptr_t lParam)
    : wxEvent(0, QK_EVT_FENSTER_NACHRICHT), m_nNachricht(nachricht), m_wParam(wParam), m_lParam(lParam) {}

std::intptr_t SendeNachricht(wxWindow* ziel, unsigned nachricht, std::uintptr_t wParam, std::intptr_t lParam) {
  if (ziel == nullptr) return 0;
  CFensterNachricht ereignis(nachricht, wParam, lParam);
  ereignis.SetEventObject(ziel);
  ereignis.SetId(ziel->GetId());
  ziel->ProcessWindowEvent(ereignis);
  return ereignis.Ergebnis();
}

bool PosteNachricht(wxWindow* ziel, unsigned nachricht, std::uintptr_t wParam, std::intptr_t lParam) {
  if (ziel == nullptr) return false;
  auto* ereignis = new CFensterNachricht(nachricht, wParam, lParam);
  ereignis->SetEventObject(ziel);
  ereignis->SetId(ziel->GetId());
  // The queue takes over the event, so it is not deleted here; a pointer in lParam must stay valid
  // until delivery.
  wxQueueEvent(ziel, ereignis);
  return true;
}

void BindeNachricht(wxEvtHandler& fenster, unsigned nachricht, NachrichtenHandler handler) {
  fenster.Bind(QK_EVT_FENSTER_NACHRICHT, [nachricht, h = std::move(handler)](CFensterNachricht& e) {
    if (e.Nachricht() != nachricht) {
      // Skipping lets the other handlers bound to the same window see the message.
      e.Skip();
      return;
    }
    e.SetErgebnis(h(e.WParam(), e.LParam()));
  });
}
