/*
 * Ties the frame's commands to the dialogs that edit the open tender. A command function takes its
 * data from the document, runs the dialog through ZeigeModal and, after OK, passes the result to
 * an operation of the document; the article supplement instead works directly on the line. Several
 * commands depend on the document's current section or line and return false without one. Where
 * sections or lines change, the list view is filled again, since its tabs and rows do not follow
 * the document by themselves. RegistriereDokumentDialoge links the functions to their command ids,
 * some with a condition for being enabled.
 */
#include "tender/ui/document_dialogs.h"

#include <wx/textctrl.h>

#include "foundation/tab_office.h"
#include "foundation/tab_texts.h"
#include "tender/articledb/article_database.h"
#include "tender/articledb/tender_database.h"
#include "tender/exchange/dde_topics.h"
#include "tender/model/tender_document.h"
#include "tender/ui/article_supplement_dialog.h"
#include "tender/ui/core/other_costs.h"
#include "tender/ui/core/velk_commands.h"
#include "tender/ui/delivery_dialog.h"
#include "tender/ui/footer_dialog.h"
#include "tender/ui/list_view.h"
#include "tender/ui/main_frame.h"
#include "tender/ui/other_costs_dialog.h"
#include "tender/ui/project_dialog.h"
#include "tender/ui/quarn_grid.h"
#include "tender/ui/section_choice_dialog.h"
#include "tender/ui/tender_text_dialog.h"
#include "tender/ui/tender_text_documents_dialog.h"
#include "tender/ui/velk_gui_app.h"
#include "uilib/remark_editor.h"

namespace {

constexpr int kBemerkungenHilfe = 48;

// The remark table open while a dialog of text modules runs, closed again when it was closed before.
class CBemerkungsTabelle {
 public:
  // Opens the table only when the database has none yet, and remembers that, so a table in use
  // elsewhere stays open after the dialog. A null database is allowed and simply gives no table.
  explicit CBemerkungsTabelle(CVELKDatenbank* db) : m_pDb(db) {
    if (m_pDb != nullptr && m_pDb->m_pBemerkung == nullptr) {
      m_pDb->OpenBemerkung(true);
      m_bGeoeffnet = true;
    }
  }
  ~CBemerkungsTabelle() {
    if (m_bGeoeffnet) m_pDb->OpenBemerkung(false);
  }
  // A copy would close the table a second time in its destructor.
  CBemerkungsTabelle(const CBemerkungsTabelle&) = delete;
  CBemerkungsTabelle& operator=(const CBemerkungsTabelle&) = delete;
  // A set pointer is not enough: a table that exists but is not open is also reported as null.
  CTabBemerkung* Tabelle() const {
    return m_pDb != nullptr && m_pDb->m_pBemerkung != nullptr && m_pDb->m_pBemerkung->IsOpen() ? m_pDb->m_pBemerkung
                                                                                               : nullptr;
  }

 private:
  CVELKDatenbank* m_pDb;
  bool m_bGeoeffnet = false;
};

}  // namespace

void TenderBemerkungsEditor(CDlgBemerk& dlg) {
  // The tender's remarks are plain text: the face, size and style commands are not offered.
  for (int id : {9000, 9005, 9011, 9017, 9013})
    if (wxWindow* w = dlg.FindWindow(id)) w->Hide();
  // The hidden buttons leave a gap until the window is laid out and sized again.
  dlg.Layout();
  dlg.Fit();
}

bool BemerkungenBefehl(CVelkGuiProgramm& app) {
  CVELKDoc& doc = app.Dokument();
  // Declared before the dialog and so destroyed after it: the dialog holds the table pointer, and
  // the table must not close under it.
  CBemerkungsTabelle tabelle(app.m_pVelkDatenbank);
  CDlgBemerk dlg(app.Hauptfenster(), doc.Bemerkungen.m_strWert, tabelle.Tabelle());
  TenderBemerkungsEditor(dlg);
  if (ZeigeModal(dlg, kBemerkungenHilfe, app.Liste()) != wxID_OK) return false;
  doc.OnBemerkungen(dlg.Text());
  return true;
}

bool FusstextBefehl(CVelkGuiProgramm& app) {
  CVELKDoc& doc = app.Dokument();
  CDlgFuss dlg(app.Hauptfenster(), doc.Fusstext.m_strWert, app.m_pVelkDatenbank);
  if (ZeigeModal(dlg, CDlgFuss::kHilfeKontext, app.Liste()) != wxID_OK) return false;
  doc.OnFusstext(dlg.Text());
  return true;
}

bool AusschreibungBefehl(CVelkGuiProgramm& app) {
  CVELKDoc& doc = app.Dokument();
  CVelkAbschnitt* abschnitt = doc.AktAbschnitt;
  if (abschnitt == nullptr) return false;
  CAusschreibung dlg(app.Hauptfenster(), abschnitt->TextKurz, true, abschnitt->SysNr.m_nWert,
                     app.Datenbank().m_pSystems);
  if (ZeigeModal(dlg, CAusschreibung::kHilfeKontext, app.Liste()) != wxID_OK) return false;
  doc.OnAusschreibungstext(dlg.Text());
  return true;
}

bool SonstigeKostenBefehl(CVelkGuiProgramm& app) {
  CVELKDoc& doc = app.Dokument();
  // The price and discount of the last entry are cleared before the dialog is built on the
  // document; after a cancel they are not put back here.
  doc.SonstigePreis.m_dWert = 0.0;
  doc.SonstigeRabatt.m_dWert = 0.0;
  CDlgSonstige dlg(app.Hauptfenster(), doc, &app.Datenbank());
  if (ZeigeModal(dlg, CDlgSonstige::kHilfeKontext, app.Liste()) != wxID_OK) return false;
  // The document can refuse the entry; the list then stays as it is.
  if (!doc.OnSonstigeKosten(dlg.Eingabe())) return false;
  if (CVELKView* v = app.Liste()) {
    // The document knows its current section by pointer, the view by tab index, so the index is
    // searched: the second section is found at i = 1. Without a match the tabs stay and only the
    // totals are renewed.
    for (std::size_t i = 0; i < doc.Abschnitte.size(); ++i)
      if (doc.Abschnitte[i].get() == doc.AktAbschnitt) v->ShowAbschnitte(static_cast<int>(i));
    v->Summen();
  }
  return true;
}

bool WriteBefehl(CVelkGuiProgramm& app) {
  CDlgWriteAuschreib dlg(app.Hauptfenster(), velk::AusschreibungsDokumentDatei());
  // OK without a chosen document counts as a cancel.
  if (ZeigeModal(dlg, 0, app.Liste()) != wxID_OK || dlg.AuswahlText().empty()) return false;
  return app.Dokument().OnWrite(dlg.AuswahlText());
}

namespace {

// The list shows section `nummer` (1-based) and its totals.
void ZeigeAbschnitt(CVelkGuiProgramm& app, int nummer) {
  // The view counts its tabs from 0: section 3 is tab 2, and 0 or less falls back to the first
  // tab. Without a list view nothing happens.
  if (CVELKView* v = app.Liste()) {
    v->ShowAbschnitte(nummer > 0 ? nummer - 1 : 0);
    v->Summen();
  }
}

}  // namespace

bool AbschnittLoeschenBefehl(CVelkGuiProgramm& app) {
  CAbschnLoeschen dlg(app.Hauptfenster());
  if (ZeigeModal(dlg, 171, app.Liste()) != wxID_OK) return false;
  if (!app.Dokument().OnAbschnittLoeschen(dlg.Wahl())) return false;
  // The first section is shown whichever one was deleted, as the old tab index may no longer fit.
  ZeigeAbschnitt(app, 1);
  return true;
}

int AbschnittKopierenBefehl(CVelkGuiProgramm& app) {
  CVELKDoc& doc = app.Dokument();
  CAbschnKopieren dlg(app.Hauptfenster());
  if (ZeigeModal(dlg, 201, app.Liste()) != wxID_OK) {
    doc.SetModifiedFlag();
    return 0;
  }
  const int ziel = doc.OnAbschnittKopieren(dlg.Wahl());
  // The document returns the 1-based number of the copy, which becomes the shown tab; 0 means no
  // copy, and the list is left alone.
  if (ziel > 0) ZeigeAbschnitt(app, ziel);
  return ziel;
}

bool ArtikelergaenzungBefehl(CVelkGuiProgramm& app) {
  CVELKDoc& doc = app.Dokument();
  CVelkAbschnitt* abschnitt = doc.AktAbschnitt;
  if (abschnitt == nullptr || doc.AktArtikel == nullptr) return false;
  // The line is changed in its own place: a line shared with other sections is first copied, so
  // the supplement reaches this section alone.
  CVelkArtikel* zeile = nullptr;
  // Gemeinsam() is used for the comparison because it gives the line still shared, without making
  // a copy; only the matching place is then asked for a line of its own through get().
  for (auto& platz : abschnitt->Artikel)
    if (platz.Gemeinsam() == doc.AktArtikel) {
      zeile = platz.get();
      break;
    }
  // The current line does not belong to the current section, so there is nothing to change here.
  if (zeile == nullptr) return false;
  // If the line was copied, the old pointer names the shared one; the document must point to the
  // section's own line.
  doc.AktArtikel = zeile;
  CVELKView* v = app.Liste();
  // The row is noted before the list is filled again, which would lose it; -1 stands for no grid.
  const int reihe = v != nullptr && v->Gitter() != nullptr ? v->Gitter()->GetCurRow() : -1;
  CDlgArtErgaenzung dlg(app.Hauptfenster(), *zeile);
  const bool ok = ZeigeModal(dlg, 222, v) == wxID_OK;
  if (ok) doc.SetModifiedFlag();
  if (v != nullptr) {
    // Done after a cancel too, because the line may have been replaced by its own copy before the
    // dialog ran.
    v->ShowAbschnitte(v->AktuellerTab());
    if (reihe >= 0 && v->Gitter() != nullptr) v->Gitter()->SetCurRow(reihe);
  }
  // Whatever line became current while the rows were filled and selected, the edited one is
  // current at the end.
  doc.AktArtikel = zeile;
  return ok;
}

void ProjektdatenBefehl(CVelkGuiProgramm& app) {
  CVELKDoc& doc = app.Dokument();
  // Set before the dialog runs, so it does not depend on how the dialog ends.
  doc.SetModifiedFlag();
  // The district library's search, while it is loaded and switched on.
  velkui::CKehrbezirk kehr;
  kehr.suchIndex = app.KehrbezirkEintrag<velkui::KehrSuchIndexFn>("SuchIndex");
  kehr.getAdresse = app.KehrbezirkEintrag<velkui::KehrGetAdresseFn>("GetAdresse");
  kehr.getAdresseDlg = app.KehrbezirkEintrag<velkui::KehrGetAdresseDlgFn>("GetAdresseDLG");
  // `kehr` lives on the stack and is lent for this call only. A null pointer tells the dialog that
  // the search is switched off.
  Projektdaten(app.Hauptfenster(), doc, app.m_pVelkDatenbank, app.Liste(), app.m_nKehrSW != 0 ? &kehr : nullptr);
}

void StartNeuesProjekt(CVelkGuiProgramm& app) {
  if (CVELKView* v = app.Liste(); v != nullptr && v->Uebersicht()) v->SetUebersicht(false);
  ProjektdatenBefehl(app);
}

void RegistriereDokumentDialoge(CVelkMainFrame& frame, CVelkGuiProgramm& app) {
  // The commands hold the program by reference and run later, so the program has to outlive the
  // frame's registrations. Their results are dropped here.
  frame.Registriere(velk::ID_PROJEKTDATEN, [&app] { ProjektdatenBefehl(app); });
  frame.Registriere(velkcmd::ID_BEMERKUNGEN, [&app] { BemerkungenBefehl(app); });
  frame.Registriere(velkcmd::ID_FUSSTEXT, [&app] { FusstextBefehl(app); });
  frame.Registriere(velkcmd::ID_AUSSCHREIBUNG, [&app] { AusschreibungBefehl(app); });
  frame.Registriere(velkcmd::ID_SONSTIGE_KOSTEN, [&app] { SonstigeKostenBefehl(app); });
  frame.Registriere(velkcmd::ID_WRITE, [&app] { WriteBefehl(app); });
  // Deleting and copying need more than one section, the supplement a current line, all three
  // the list.
  const auto liste = [&app] { return app.Liste() != nullptr && app.Dokument().ListeAktiv != 0; };
  // `liste` is captured by value: the condition is stored and asked long after this function has
  // returned, when a reference to the local would be invalid.
  const auto mehrere = [&app, liste] { return liste() && app.Dokument().Abschnitte.size() > 1; };
  frame.Registriere(
      velkcmd::ID_ABSCHNITT_LOESCHEN, [&app] { AbschnittLoeschenBefehl(app); }, mehrere);
  frame.Registriere(
      velkcmd::ID_ABSCHNITT_KOPIEREN, [&app] { AbschnittKopierenBefehl(app); }, mehrere);
  frame.Registriere(
      velkcmd::ID_ARTIKELERGAENZUNG, [&app] { ArtikelergaenzungBefehl(app); },
      [&app, liste] { return liste() && app.Dokument().AktArtikel != nullptr; });
  // Delivery and installation: a button of the list view, offered while the list shows.
  app.ListenKnopf(velkcmd::ID_LIEFERN_MONTIEREN, LoadStringOr(61646, "Liefern und Montieren"));
  frame.Registriere(
      velkcmd::ID_LIEFERN_MONTIEREN, [&app] { LiefernMontierenBefehl(app); }, liste);
}
