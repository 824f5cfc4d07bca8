/*
 * Lets the user pick one of two kinds of installation and, for the air-flue kind, a number of heat
 * generators. A press on a picture button arrives as a window message and goes to OnKnopf, which
 * sets the kind and shows or hides the count field. OK goes to Uebernehmen, which takes the kind
 * from the button group again, checks the count and ends the dialog only when the count is valid.
 * Both paths read the field through LiesAnzahl, which replaces the stored count only with a valid
 * number. The button faces are drawn in memory when the dialog is built.
 */
#include "tender/ui/dlg_schornart.h"

#include <wx/dcmemory.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cstdlib>

#include "foundation/strings.h"
#include "foundation/ui_hooks.h"
#include "platform/text/text.h"
#include "tender/ui/core/chimney_creation.h"
#include "tender/ui/velk_resources.h"
#include "uilib/core/messages.h"
#include "uilib/window_message.h"

namespace {

constexpr int kKnopfAbgas = 1000, kKnopfLas = 1001, kAnzahl = 1002, kAnzahlLabel = 1003;
constexpr unsigned kFehlerAnzahl = 30941, kEingabefehler = 30946;
constexpr int kBildGroesse = 72;

// A chimney: the shaft with its head, a connecting piece at the foot.
void ZeichneSchornstein(wxDC& dc) {
  dc.SetBrush(wxBrush(wxColour(178, 72, 48)));
  dc.DrawRectangle(30, 10, 14, 52);
  dc.SetBrush(wxBrush(wxColour(90, 90, 90)));
  dc.DrawRectangle(27, 6, 20, 6);
  dc.DrawRectangle(12, 48, 18, 6);
  dc.SetBrush(wxBrush(wxColour(200, 200, 200)));
  dc.DrawRectangle(6, 44, 10, 18);  // the boiler
}

// An air-flue system: one vertical shaft with three heat generators beside it.
void ZeichneLas(wxDC& dc) {
  dc.SetBrush(wxBrush(wxColour(150, 150, 160)));
  dc.DrawRectangle(40, 6, 14, 58);
  dc.SetBrush(wxBrush(wxColour(230, 230, 230)));
  dc.DrawRectangle(44, 6, 6, 58);  // the inner flue
  dc.SetBrush(wxBrush(wxColour(200, 200, 200)));
  // Each box is 12 high, so y + 6 is its middle: the box at 12 gets its pipe at 18, from its right
  // edge (24) to the shaft (40).
  for (int y : {12, 30, 48}) {
    dc.DrawRectangle(10, y, 14, 12);
    dc.DrawLine(24, y + 6, 40, y + 6);
  }
}

// Any stem but "ABGANL_" gets the air-flue drawing, so the caller has to sort out unknown stems
// first.
wxBitmap Bild(const std::string& stamm, bool unten) {
  wxBitmap bild(kBildGroesse, kBildGroesse, 24);
  wxMemoryDC dc(bild);
  dc.SetBackground(wxBrush(unten ? wxColour(200, 214, 230) : wxColour(236, 236, 236)));
  dc.Clear();
  dc.SetPen(wxPen(wxColour(30, 30, 30)));
  if (stamm == "ABGANL_")
    ZeichneSchornstein(dc);
  else
    ZeichneLas(dc);
  // Light edges at the top left and dark ones at the bottom right look raised; with `unten` the
  // two colours change places and the button looks pressed.
  const wxColour hell(255, 255, 255), dunkel(96, 96, 96);
  dc.SetPen(wxPen(unten ? dunkel : hell, 2));
  dc.DrawLine(1, kBildGroesse - 2, 1, 1);
  dc.DrawLine(1, 1, kBildGroesse - 2, 1);
  dc.SetPen(wxPen(unten ? hell : dunkel, 2));
  dc.DrawLine(kBildGroesse - 2, 1, kBildGroesse - 2, kBildGroesse - 2);
  dc.DrawLine(kBildGroesse - 2, kBildGroesse - 2, 1, kBildGroesse - 2);
  // The bitmap must leave the memory DC before it is used elsewhere.
  dc.SelectObject(wxNullBitmap);
  return bild;
}

}  // namespace

CKnopfBilder SchornartKnopfBilder(const std::string& stamm) {
  CKnopfBilder b;
  // An unknown stem gives a pair of empty pictures.
  if (stamm != "ABGANL_" && stamm != "LASM_") return b;
  b.oben = Bild(stamm, false);
  b.unten = Bild(stamm, true);
  return b;
}

CDlgSchornart::CDlgSchornart(wxWindow* parent) {
  VelkRessourcen().LoadDialog(this, parent, "102");
  // The order of adding gives the indexes: 0 is kAbgasanlage and 1 is kLasSystem, which OnKnopf
  // and Uebernehmen rely on.
  m_Gruppe.AddButton(this, kKnopfAbgas, false, &m_nArt);
  m_Gruppe.AddButton(this, kKnopfLas, false, nullptr);
  if (CQUARNBitmapButton* b = m_Gruppe.Button(0)) b->SetBilder(SchornartKnopfBilder("ABGANL_"));
  if (CQUARNBitmapButton* b = m_Gruppe.Button(1)) b->SetBilder(SchornartKnopfBilder("LASM_"));
  m_Gruppe.Select(kAbgasanlage, false);
  if (auto* t = dynamic_cast<wxTextCtrl*>(FindWindow(kAnzahl))) t->ChangeValue(plat::Format("%d", m_nAnzahl));
  BindeNachricht(*this, QUARNM_KNOPF, [this](std::uintptr_t w, std::intptr_t l) -> std::intptr_t {
    OnKnopf(static_cast<int>(w), reinterpret_cast<CQUARNBitmapButton*>(l));
    return 0;
  });
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { Uebernehmen(); }, wxID_OK);
  Layout();
  Fit();
  Centre();
}

void CDlgSchornart::OnKnopf(int index, CQUARNBitmapButton* knopf) {
  // Only a button of this dialog's group counts; the pointer is compared, never used otherwise.
  if (!m_Gruppe.IsMember(knopf)) return;
  // Keeps a valid count before the field may be hidden; a bad entry is no error here and leaves
  // the old count.
  LiesAnzahl();
  const bool las = index == kLasSystem;
  m_nArt = las ? kLasSystem : kAbgasanlage;
  if (wxWindow* l = FindWindow(kAnzahlLabel)) l->Show(las);
  if (wxWindow* e = FindWindow(kAnzahl)) {
    e->Show(las);
    if (las) e->SetFocus();
  }
  Fit();
  m_Gruppe.Select(index, false);
}

// The whole trimmed text has to be a number: "3" passes, "3a" stops at the "a" and is refused, and
// so is an empty field. The limits themselves are allowed. They are tested on the long, before the
// cast to int could change a large value.
bool CDlgSchornart::LiesAnzahl() {
  const auto* t = dynamic_cast<const wxTextCtrl*>(FindWindow(kAnzahl));
  if (t == nullptr) return false;
  const std::string text = plat::Trim(t->GetValue().utf8_string());
  char* ende = nullptr;
  const long n = std::strtol(text.c_str(), &ende, 10);
  if (text.empty() || ende == nullptr || *ende != '\0' || n < velkui::kGeraeteMin || n > velkui::kGeraeteMax)
    return false;
  m_nAnzahl = static_cast<int>(n);
  return true;
}

bool CDlgSchornart::Uebernehmen() {
  m_nArt = m_Gruppe.GetPressed() == kLasSystem ? kLasSystem : kAbgasanlage;
  if (!LiesAnzahl()) {
    // The error box names the limits; the faulty field is then shown and focused.
    QMessageBox(LoadString(kFehlerAnzahl) + "\n" + velkui::PruefeGeraeteAnzahl(0), LoadString(kEingabefehler),
                MB_OK | MB_ICONSTOP);
    // With the chimney chosen the label and field are hidden, and a hidden field could not take
    // the focus.
    if (wxWindow* l = FindWindow(kAnzahlLabel)) l->Show(true);
    if (auto* e = dynamic_cast<wxTextCtrl*>(FindWindow(kAnzahl))) {
      e->Show(true);
      e->SetFocus();
      e->SelectAll();
    }
    Fit();
    return false;
  }
  SetReturnCode(wxID_OK);
  // EndModal is only allowed while the dialog runs modally; otherwise the return code alone
  // carries the result.
  if (IsModal()) EndModal(wxID_OK);
  return true;
}
