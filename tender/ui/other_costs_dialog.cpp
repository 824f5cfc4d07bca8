/*
 * Collects text, quantity, price and discount of one extra cost entry. Price and discount are kept
 * in the document itself, text and quantity in the dialog. Holen checks the fields and moves them
 * into these values, and Zeigen writes the values back to the fields; the handlers that fill in an
 * existing line or a database position call Holen first, to keep what was typed, and Zeigen last.
 * After OK the caller gets the whole entry from Eingabe.
 */
#include "tender/ui/other_costs_dialog.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include <cmath>
#include <cstdlib>

#include "foundation/strings.h"
#include "foundation/ui_hooks.h"
#include "platform/text/text.h"
#include "tender/articledb/article_database.h"
#include "tender/model/tender_document.h"
#include "tender/ui/core/other_costs.h"
#include "tender/ui/cost_positions_dialog.h"
#include "tender/ui/velk_resources.h"
#include "uilib/command_ids.h"
#include "uilib/ui_program.h"

namespace {

constexpr int kKombi = 1123, kAendern = 1124, kText = 1108, kAnzahl = 1010, kPreis = 1053, kWaehrung = 1069,
              kRabatt = 1023, kHinweis = 1000, kAusDb = 5, kInDb = 6, kHilfe = 32773;
constexpr unsigned kRabattGrenzen = 8, kAnzahlGrenzen = 9, kPreisGrenzen = 10, kKeinPreis = 61671,
                   kNichtGespeichert = 61691;

// A number typed with a decimal comma or point; none for anything else.
std::optional<double> Zahl(const std::string& text) {
  // "2,5" gives 2.5. A thousands separator is refused: "1.234,50" becomes "1.234.50", and strtod
  // stops at the second point. Empty text, "inf" and "nan" give no value either.
  std::string t = plat::Trim(text);
  for (char& c : t)
    if (c == ',') c = '.';
  if (t.empty()) return std::nullopt;
  char* ende = nullptr;
  const double wert = std::strtod(t.c_str(), &ende);
  if (ende == nullptr || *ende != '\0' || !std::isfinite(wert)) return std::nullopt;
  return wert;
}

std::string Grenzen(unsigned text, double von, double bis) {
  // The string resource is itself the format, so its conversions must fit two doubles, the lower
  // limit first.
  std::string t = plat::Format(LoadString(text).c_str(), von, bis);
  for (char& c : t)
    if (c == '\t') c = ' ';
  return t;
}

}  // namespace

CDlgSonstige::CDlgSonstige(wxWindow* parent, CVELKDoc& doc, CDaBa* daba) : m_Doc(doc), m_pDaBa(daba) {
  // The choice of a position is kept as a callable that OnAusDatenbank runs; no value means that
  // the user cancelled.
  m_Positionen = [this](CDaBa& d) -> std::optional<Position> {
    CDlgSonDb dlg(this, d);
    if (dlg.ShowModal() != wxID_OK) return std::nullopt;
    return Position{dlg.KostenBez(), dlg.KostenPreis(), dlg.KostenPreisEuro()};
  };
  VelkRessourcen().LoadDialog(this, parent, "155");
  SetText(kWaehrung, m_Doc.Waehrung.m_strWert);
  auto* kombi = dynamic_cast<wxComboBox*>(FindWindow(kKombi));
  const std::vector<std::string> liste = velk::KostenAenderungsliste(m_Doc);
  if (kombi != nullptr)
    for (const auto& t : liste) kombi->Append(wxString::FromUTF8(t));
  // Changing needs at least one existing cost line, and both database buttons need a database.
  if (wxWindow* w = FindWindow(kAendern)) w->Enable(!liste.empty());
  if (wxWindow* w = FindWindow(kAusDb)) w->Enable(m_pDaBa != nullptr);
  if (wxWindow* w = FindWindow(kInDb)) w->Enable(m_pDaBa != nullptr);
  if (wxWindow* h = FindWindow(WxCommandId(kHilfe))) h->Enable(HilfeVorhanden(this));
  if (auto* e = dynamic_cast<wxTextCtrl*>(FindWindow(kText)))
    e->Bind(wxEVT_SET_FOCUS, [e](wxFocusEvent& ev) {
      ev.Skip();
      // Selecting is put off until the control has finished its own focus handling, since a mouse
      // click would otherwise set the caret and drop the selection.
      e->CallAfter([e] { e->SelectAll(); });
    });
  if (auto* h = dynamic_cast<wxStaticText*>(FindWindow(kHinweis))) h->SetForegroundColour(*wxRED);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnAendern(); }, kAendern);
  Bind(
      wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnKombiWahl(); }, kKombi);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnAusDatenbank(); }, kAusDb);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnInDatenbank(); }, kInDb);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { RufeHilfe(this, kHilfeKontext); }, WxCommandId(kHilfe));
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
  Zeigen();
  Fit();
  Centre();
}

// Reads whichever of the three control kinds has the id. A missing control gives empty text, which
// Zahl then refuses as a number.
std::string CDlgSonstige::Text(int id) const {
  const wxWindow* w = FindWindow(id);
  if (const auto* t = dynamic_cast<const wxTextCtrl*>(w)) return t->GetValue().utf8_string();
  if (const auto* c = dynamic_cast<const wxComboBox*>(w)) return c->GetValue().utf8_string();
  if (const auto* s = dynamic_cast<const wxStaticText*>(w)) return s->GetLabel().utf8_string();
  return {};
}

// Serves text fields and labels; a combo box or an unknown id is left as it is.
void CDlgSonstige::SetText(int id, const std::string& text) {
  wxWindow* w = FindWindow(id);
  if (auto* t = dynamic_cast<wxTextCtrl*>(w)) t->ChangeValue(wxString::FromUTF8(text));
  if (auto* s = dynamic_cast<wxStaticText*>(w)) s->SetLabel(wxString::FromUTF8(text));
}

std::string CDlgSonstige::Hinweis() const { return plat::Trim(Text(kHinweis)); }

void CDlgSonstige::Hinweisen(const std::string& text, int feld) {
  SetText(kHinweis, text);
  if (wxWindow* w = FindWindow(feld)) w->SetFocus();
  wxBell();
}

// The rounding shown here counts, because Holen reads the fields back: a discount of 12.34 appears
// as 12.3 and is 12.3 from the next Holen on.
void CDlgSonstige::Zeigen() {
  SetText(kText, m_strText);
  SetText(kAnzahl, plat::Format("%.0f", m_dAnzahl));
  SetText(kPreis, plat::Format("%.2f", m_Doc.SonstigePreis.m_dWert));
  SetText(kRabatt, plat::Format("%.1f", m_Doc.SonstigeRabatt.m_dWert));
}

bool CDlgSonstige::Holen() {
  // The text is taken over even when a number is refused below. The three numbers are stored only
  // after all of them have passed, and the first bad one gets the hint and the focus. The limits
  // themselves are allowed.
  m_strText = Text(kText);
  const std::optional<double> anzahl = Zahl(Text(kAnzahl));
  if (!anzahl || *anzahl < 0.0 || *anzahl > 999.0) {
    Hinweisen(Grenzen(kAnzahlGrenzen, 0.0, 999.0), kAnzahl);
    return false;
  }
  const std::optional<double> preis = Zahl(Text(kPreis));
  if (!preis || *preis < 0.0 || *preis > 9999.99) {
    Hinweisen(Grenzen(kPreisGrenzen, 0.0, 9999.99), kPreis);
    return false;
  }
  const std::optional<double> rabatt = Zahl(Text(kRabatt));
  if (!rabatt || *rabatt < -999.0 || *rabatt > 100.0) {
    Hinweisen(Grenzen(kRabattGrenzen, -999.0, 100.0), kRabatt);
    return false;
  }
  m_dAnzahl = *anzahl;
  m_Doc.SonstigePreis.m_dWert = *preis;
  m_Doc.SonstigeRabatt.m_dWert = *rabatt;
  // Clears the hint of an earlier refusal; Hinweis trims the blank away.
  SetText(kHinweis, " ");
  return true;
}

void CDlgSonstige::OnAendern() {
  // Picking a line to change and fetching a new position exclude each other, so the two controls
  // are switched in opposite directions.
  m_bAendern = !m_bAendern;
  if (wxWindow* w = FindWindow(kKombi)) w->Enable(m_bAendern);
  if (wxWindow* w = FindWindow(kAusDb)) w->Enable(!m_bAendern && m_pDaBa != nullptr);
}

void CDlgSonstige::OnKombiWahl() {
  const auto* kombi = dynamic_cast<const wxComboBox*>(FindWindow(kKombi));
  if (kombi == nullptr) return;
  const std::optional<velk::KostenZeile> z = velk::WaehleKostenZeile(m_Doc, kombi->GetValue().utf8_string());
  if (!z) return;
  // The result is ignored on purpose: text, price and discount are replaced just below, and the
  // quantity keeps its last accepted value if a field is bad.
  Holen();
  m_strText = z->text;
  m_Doc.SonstigePreis.m_dWert = z->preis;
  m_Doc.SonstigeRabatt.m_dWert = z->rabatt;
  // Eingabe hands this number on, so that the caller knows which line is meant.
  m_nZeile = z->zeile;
  // The change mode stays on until the dialog ends.
  if (wxWindow* w = FindWindow(kAendern)) w->Enable(false);
  Zeigen();
}

void CDlgSonstige::OnAusDatenbank() {
  if (m_pDaBa == nullptr) return;
  // Takes over the typed quantity and discount, which the chosen position does not supply; without
  // this Zeigen would overwrite them with older values.
  Holen();
  const std::optional<Position> p = m_Positionen(*m_pDaBa);
  if (!p) return;
  // The position carries both prices; the tender's currency decides which one is used.
  m_Doc.SonstigePreis.m_dWert = m_Doc.InEuro() ? p->euro : p->dm;
  m_strText = p->text;
  Zeigen();
}

void CDlgSonstige::OnInDatenbank() {
  // Unlike the two handlers above, this one stops at a bad field, so nothing out of range reaches
  // the database.
  if (m_pDaBa == nullptr || !Holen()) return;
  double dm = 0.0, eur = 0.0;
  velk::KostenPreise(m_Doc.SonstigePreis.m_dWert, m_Doc.InEuro(), dm, eur);
  // A failed store is told; a stored position needs no word.
  if (!m_pDaBa->SaveExtra(-1, m_strText, dm, eur))
    QMessageBox(LoadString(kNichtGespeichert), "VELK", MB_OK | MB_ICONWARNING);
}

void CDlgSonstige::OnOK() {
  if (!Holen()) return;
  // Holen accepts a price of 0, but an entry needs one above it. The test stands here alone, so a
  // position with price 0 can still be stored in the database.
  if (m_Doc.SonstigePreis.m_dWert <= 0.0) {
    Hinweisen(LoadString(kKeinPreis), kPreis);
    return;
  }
  SetReturnCode(wxID_OK);
  EndDialog(wxID_OK);
}

velk::SonstigeKostenEingabe CDlgSonstige::Eingabe() const {
  velk::SonstigeKostenEingabe e;
  e.text = m_strText;
  e.menge = m_dAnzahl;
  e.preis = m_Doc.SonstigePreis.m_dWert;
  e.rabatt = m_Doc.SonstigeRabatt.m_dWert;
  // 1 stands for changing an existing line, with zeile as the one last picked in the combo box; 0
  // is any other entry.
  e.modus = m_bAendern ? 1 : 0;
  e.zeile = m_nZeile;
  return e;
}
