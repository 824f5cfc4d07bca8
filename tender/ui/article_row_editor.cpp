/*
 * Shows one article line of the grid in editable fields and writes what was typed back to it.
 * OnArtikelGewaehlt saves the line being left, binds the new line's values to the fields and loads
 * its picture; m_pZeile is the current line, or null without one. Four fields are changed through
 * an overlay edit: ZeigeUeberlagerung puts it in place of the field, and losing the focus leads to
 * UeberlagerungFertig, which takes over the text. Totals, hint and picture go out through
 * callbacks that may be unset.
 */
#include "tender/ui/article_row_editor.h"

#include <wx/checkbox.h>
#include <wx/image.h>
#include <wx/textctrl.h>

#include <cmath>

#include "tender/articledb/article_database.h"
#include "tender/model/article_line.h"
#include "tender/model/section.h"
#include "tender/model/tender_document.h"
#include "tender/model/view_hooks.h"
#include "tender/ui/core/picture_path.h"
#include "tender/ui/quarn_grid.h"
#include "uilib/core/dib.h"
#include "uilib/parsed_edit.h"

namespace {

constexpr int kMenge = 1010, kRabatt = 1023, kZuschlag = 1032, kLvNr = 1025, kAlternativ = 1087;
// The overlays and the fields they stand over.
struct Ueberlagerung {
  int overlay, feld;
};
constexpr Ueberlagerung kUeberlagerungen[] = {{1299, 1022}, {1300, 1007}, {1301, 1008}, {1302, 1011}};

// 0 means that the id is not an overlay; both overlay methods then do nothing.
int FeldVon(int overlay) {
  for (const Ueberlagerung& u : kUeberlagerungen)
    if (u.overlay == overlay) return u.feld;
  return 0;
}

// Rounded to cents, half away from zero.
double AufCent(double wert) { return std::round(wert * 100.0) / 100.0; }

}  // namespace

namespace velkui {
// 100 euro give 195.58 DM, and 100 DM give 51.13 euro. The price as typed is kept unrounded.
CListenpreise ListenpreiseAus(double preis, bool inEuro) {
  // The conversion rate as the price lists hold it, in single precision.
  const double kurs = static_cast<double>(1.95583f);
  if (inEuro) return {AufCent(preis * kurs), preis};
  return {preis, AufCent(preis / kurs)};
}
}  // namespace velkui

CListDlgArtikel::CListDlgArtikel(CQUARNGrid* grid, CVELKDoc& doc) : CDlgListBox(grid, 999), m_Doc(doc) {
  SetBackgroundColour(wxColour(134, 134, 245));
  Einrichten();
  for (const Ueberlagerung& u : kUeberlagerungen)
    if (wxWindow* o = FindWindow(u.overlay)) {
      const int id = u.overlay;
      // Finishing is put off with CallAfter until the focus change is over, since it hides the
      // very edit that is losing the focus.
      o->Bind(wxEVT_KILL_FOCUS, [this, id](wxFocusEvent& e) {
        e.Skip();
        CallAfter([this, id] { UeberlagerungFertig(id); });
      });
    }
  Bind(
      wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnAlternativ(); }, kAlternativ);
  // Every field shows the line's second designation as the page's hint.
  for (wxWindow* kind : GetChildren())
    if (dynamic_cast<CParsedEdit*>(kind) != nullptr)
      kind->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& e) {
        e.Skip();
        if (m_pZeile != nullptr && m_Hinweis) m_Hinweis(m_pZeile->Bezeichnung2.m_strWert);
      });
  // The wheel scrolls the grid.
  Bind(wxEVT_MOUSEWHEEL, [this](wxMouseEvent& e) { Gitter()->GetEventHandler()->ProcessEvent(e); });
}

CListDlgArtikel::~CListDlgArtikel() = default;

bool CListDlgArtikel::UpdateData(bool save) {
  const bool ok = CDlgListBox::UpdateData(save);
  // The alternative flag is carried between check box and line by hand here; a nonzero value shows
  // as ticked and is saved as 1.
  auto* alt = dynamic_cast<wxCheckBox*>(FindWindow(kAlternativ));
  if (m_pZeile != nullptr && alt != nullptr) {
    if (save)
      m_pZeile->Alternativ = alt->GetValue() ? 1 : 0;
    else
      alt->SetValue(m_pZeile->Alternativ != 0);
  }
  return ok;
}

void CListDlgArtikel::OnArtikelGewaehlt(CQUARNListeGrid* zeile) {
  if (m_pZeile != nullptr) {
    // The values from before UpdateData are kept so that fnWechselEingabe runs just for the ones
    // that differ: a quantity changed from 2 to 5 reports Menge, while an untouched discount
    // reports nothing.
    const double menge = m_pZeile->Menge.m_dWert, rabatt = m_pZeile->Rabatt.m_dWert,
                 zuschlag = m_pZeile->Zuschlag.m_dWert;
    UpdateData(true);
    // What was typed reaches the line and the totals before the next line is shown.
    if (m_pZeile->Menge.m_dWert != menge) m_pZeile->fnWechselEingabe(&m_pZeile->Menge);
    if (m_pZeile->Rabatt.m_dWert != rabatt) m_pZeile->fnWechselEingabe(&m_pZeile->Rabatt);
    if (m_pZeile->Zuschlag.m_dWert != zuschlag) m_pZeile->fnWechselEingabe(&m_pZeile->Zuschlag);
  }
  LeereFelder();
  m_pZeile = dynamic_cast<CVelkArtikel*>(zeile);
  if (m_pZeile == nullptr) {
    OnKeinArtikel();
    return;
  }
  SetDaten(m_pZeile);
  CVelkArtikel& a = *m_pZeile;
  for (CWerte* w : {static_cast<CWerte*>(&a.Menge), static_cast<CWerte*>(&a.Bezeichnung1), static_cast<CWerte*>(&a.EP),
                    static_cast<CWerte*>(&a.EPEingabe), static_cast<CWerte*>(&a.GP), static_cast<CWerte*>(&a.Rabatt),
                    static_cast<CWerte*>(&a.Zuschlag), static_cast<CWerte*>(&a.Match), static_cast<CWerte*>(&a.ArtNr),
                    static_cast<CWerte*>(&a.PosNr), static_cast<CWerte*>(&a.LvNr)}) {
    // The values must be bound to their edits before UpdateData(false) below can show them.
    CParsedEdit::SubclassWert(w, this);
    AddWert(w);
  }
  if (auto* t = dynamic_cast<wxTextCtrl*>(FindWindow(kMenge))) t->SetMaxLength(10);
  if (auto* t = dynamic_cast<wxTextCtrl*>(FindWindow(kLvNr))) t->SetMaxLength(15);
  if (m_Hinweis) m_Hinweis(a.Bezeichnung2.m_strWert);
  // A net-price component takes no discount and no surcharge.
  for (const int id : {kRabatt, kZuschlag})
    if (wxWindow* w = FindWindow(id)) w->Enable(a.NettoBauteil == 0);
  UpdateData(false);
  m_Doc.AktArtikel = m_pZeile;
  Refresh();
  LoadBild();
}

void CListDlgArtikel::OnKeinArtikel() {
  m_pZeile = nullptr;
  LeereFelder();
  // Every edit points at one blank value, so nothing of a line that is gone can be reached.
  for (wxWindow* kind : GetChildren())
    if (auto* e = dynamic_cast<CParsedEdit*>(kind)) {
      e->BindeWert(&m_Leer);
      e->ChangeValue("");
    }
  if (m_Bild) m_Bild(nullptr);
}

bool CListDlgArtikel::IstOhnePreis(CQUARNListeGrid& zeile) {
  auto* a = dynamic_cast<CVelkArtikel*>(&zeile);
  return a != nullptr && a->ListeEUR == 0.0;
}

void CListDlgArtikel::FocusListe() {
  if (wxWindow* w = FindWindow(kMenge)) w->SetFocus();
}

bool CListDlgArtikel::ZeigeUeberlagerung(int overlay) {
  const int feld = FeldVon(overlay);
  auto* edit = dynamic_cast<wxTextCtrl*>(FindWindow(overlay));
  if (m_pZeile == nullptr || feld == 0 || edit == nullptr) return false;
  std::string wert;
  m_pZeile->GetValue(overlay, wert);
  if (overlay == 1302) {
    // The price entry starts from the list price.
    m_pZeile->EPEingabe.m_dWert = m_pZeile->EP.m_dWert;
    m_pZeile->EPEingabe.GetText(wert);
  }
  edit->ChangeValue(wxString::FromUTF8(wert));
  // The field stays hidden while the overlay stands in its place; UeberlagerungFertig shows it
  // again.
  if (wxWindow* f = FindWindow(feld)) f->Hide();
  edit->Show();
  edit->SetFocus();
  edit->SelectAll();
  return true;
}

void CListDlgArtikel::UeberlagerungFertig(int overlay) {
  const int feld = FeldVon(overlay);
  auto* edit = dynamic_cast<wxTextCtrl*>(FindWindow(overlay));
  // A hidden overlay has already been finished, so a second call, for example after a focus loss
  // caused by hiding it, does nothing.
  if (feld == 0 || edit == nullptr || !edit->IsShown()) return;
  if (m_pZeile == nullptr) {
    edit->Hide();
    if (wxWindow* f = FindWindow(feld)) f->Show();
    return;
  }
  CVelkArtikel& a = *m_pZeile;
  if (overlay == 1302) {
    // The list-price rule: the typed price becomes the list price, with its DM and euro price.
    UpdateData(true);
    // Copied only after UpdateData(true), which brings the typed price into EPEingabe.
    a.EP.m_dWert = a.EPEingabe.m_dWert;
    edit->Hide();
    if (wxWindow* f = FindWindow(feld)) f->Show();
    const bool euro = m_Doc.IstEuro(m_Doc.Waehrung.m_strWert) || m_Doc.Landeswaehrung.m_strWert.empty();
    const velkui::CListenpreise p = velkui::ListenpreiseAus(a.EP.m_dWert, euro);
    a.ListeDM = p.dm;
    a.ListeEUR = p.eur;
    m_Doc.SetModifiedFlag();
    // The calculation needs the new list prices, and the fields and totals shown next need its
    // results, hence this order.
    a.CalcPreise();
    UpdateData(false);
    if (m_Summen) m_Summen();
    Gitter()->Refresh();
    return;
  }
  // The overlay rule: the text goes into the article number, match code or designation 1.
  UpdateData(true);
  const std::string text = edit->GetValue().utf8_string();
  edit->Hide();
  // The texts are set after UpdateData(true), so that saving the other fields cannot put an old
  // text back.
  if (overlay == 1299) a.ArtNr.m_strWert = text;
  if (overlay == 1300) a.Match.m_strWert = text;
  if (overlay == 1301) a.Bezeichnung1.m_strWert = text;
  if (wxWindow* f = FindWindow(feld)) f->Show();
  m_Doc.SetModifiedFlag();
  UpdateData(false);
  // The match code is part of the picture search, so of these three texts only this one can change
  // the picture.
  if (overlay == 1300) LoadBild();
  Gitter()->Refresh();
}

void CListDlgArtikel::OnAlternativ() {
  if (m_pZeile == nullptr) return;
  // Saves the check box into the line before prices and totals are worked out again.
  UpdateData(true);
  m_Doc.SetModifiedFlag();
  m_pZeile->CalcPreise();
  if (m_Summen) m_Summen();
  UpdateData(false);
}

// Each way of finding no picture (no line, no database, no file, an unreadable or empty image)
// ends in m_Bild(nullptr), so that the previous line's picture does not stay.
void CListDlgArtikel::LoadBild() {
  if (!m_Bild) return;
  CDaBa* db = m_Doc.Datenbank();
  const std::optional<std::string> pfad =
      m_pZeile != nullptr && db != nullptr
          ? velkui::FindeBild(db->DbPfad(), m_pZeile->SysNr.m_nWert, m_pZeile->Match.m_strWert)
          : std::nullopt;
  CDib dib;
  if (!pfad || !dib.Read(*pfad)) {
    m_Bild(nullptr);
    return;
  }
  const plat::report::Image bild = dib.ToImage();
  if (bild.Empty()) {
    m_Bild(nullptr);
    return;
  }
  wxImage img(bild.width, bild.height);
  for (int y = 0; y < bild.height; ++y)
    for (int x = 0; x < bild.width; ++x) {
      // Four bytes per pixel, row by row: with width 10, the pixel x 3, y 2 starts at (2 * 10 + 3)
      // * 4 = 92. The fourth byte is not used.
      const std::size_t i = (std::size_t(y) * bild.width + x) * 4;
      img.SetRGB(x, y, bild.rgba[i], bild.rgba[i + 1], bild.rgba[i + 2]);
    }
  // img lives only until this method returns, so the receiver must not keep the pointer.
  m_Bild(&img);
}
