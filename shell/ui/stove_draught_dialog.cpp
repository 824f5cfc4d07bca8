/*
 * Picking a radio button starts the outside program at once: OnWahl turns the control id into a
 * choice, Waehle hands it to m_Start, and WarteAufProgramm, installed as m_Warten by the
 * constructor, does the waiting.
 */
#include "shell/ui/stove_draught_dialog.h"

#include <wx/evtloop.h>
#include <wx/radiobut.h>
#include <wx/timer.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

#include "platform/process/process.h"
#include "uilib/resources.h"

CDlgHagos::CDlgHagos(wxWindow* eltern) {
  LadeRessourcen();
  wxXmlResource::Get()->LoadDialog(this, eltern, "433");
  m_Start.m_Warten = WarteAufProgramm;
  for (int id : kWahlIds) Bind(wxEVT_RADIOBUTTON, &CDlgHagos::OnWahl, this, id);
}

void CDlgHagos::Vorbereiten() {
  // An m_nAktuell outside 1 to 5 falls back to 1, so wahl - 1 is a valid index below.
  const int wahl = m_Start.m_nAktuell >= 1 && m_Start.m_nAktuell <= 5 ? m_Start.m_nAktuell : 1;
  m_Start.m_nWahl = wahl;
  if (auto* knopf = wxDynamicCast(FindWindow(kWahlIds[wahl - 1]), wxRadioButton)) {
    knopf->SetValue(true);
    knopf->SetFocus();
  }
}

void CDlgHagos::Waehle(int wahl) {
  if (wahl < 1 || wahl > 5) return;
  m_Start.m_nWahl = wahl;
  if (wahl == 1)
    m_Start.VollerAustausch();
  else
    m_Start.Starte(wahl);
  if (m_Start.m_nErgebnis == CHagosStart::LAUF_OK && IsModal()) EndModal(wxID_OK);
}

void CDlgHagos::OnWahl(wxCommandEvent& event) {
  for (int i = 0; i < 5; ++i) {
    // The ids have a gap, so the position counts: 1590 stands at index 4 and gives choice 5.
    if (event.GetId() == kWahlIds[i]) Waehle(i + 1);
  }
}

void WarteAufProgramm(plat::Process& programm) {
  if (programm.Wait(0)) return;
  wxWindowDisabler sperre;  // no input reaches a window; painting goes on
  wxBusyCursor warte;
  wxGUIEventLoop schleife;
  wxTimer takt;
  takt.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    if (programm.Wait(0)) schleife.Exit();
  });
  // The 50 ms tick polls the program; Exit() then lets Run() return.
  takt.Start(50);
  schleife.Run();
  takt.Stop();
}
