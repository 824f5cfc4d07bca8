/*
 * Builds a tender in stages: it starts a new document that keeps the project data, asks for the
 * kind of installation, runs the matching dialog and then brings the views back up to date. The
 * application's m_bProjektBehalten flag stays set while the dialogs run and is cleared on the
 * common path at the end, whether they were confirmed or cancelled.
 */
#include "tender/ui/chimney_creation_command.h"

#include "tender/articledb/article_database.h"
#include "tender/model/tender_document.h"
#include "tender/ui/core/chimney_creation.h"
#include "tender/ui/core/las_transfer.h"
#include "tender/ui/core/velk_commands.h"
#include "tender/ui/dlg_erstellen.h"
#include "tender/ui/dlg_las_beleg.h"
#include "tender/ui/dlg_schornart.h"
#include "tender/ui/list_view.h"
#include "tender/ui/main_frame.h"
#include "tender/ui/velk_gui_app.h"

void OnSchornsteinErstellen(CVelkGuiProgramm& app) {
  CVELKDoc& doc = app.Dokument();
  CVELKView* liste = app.Liste();
  // A new tender that keeps the project data; a modified tender the user keeps ends the command.
  if (doc.NeuInArbeit == 0) {
    if (doc.IsModified() && !app.ModifiziertesAngebotErsetzen()) return;
    app.m_bProjektBehalten = 1;
    doc.ProjektdatenAbfragen = 0;
    doc.OnNewDocument();
    doc.StartAuswahl = 0;
    doc.ErsteNeuanlage = 0;
    doc.SetPathNameOnly("");
    doc.SetModifiedFlag(false);
  }
  // Set here as well, because the block above is skipped while a new tender is already being
  // worked on.
  app.m_bProjektBehalten = 1;
  // The overview mode is remembered before it is switched off, so that it can be put back after
  // the dialogs.
  const bool uebersicht = liste != nullptr && liste->Uebersicht();
  if (uebersicht) liste->SetUebersicht(false);
  if (liste != nullptr) liste->ShowAbschnitte(0);

  CDlgSchornart art(app.Hauptfenster());
  if (art.ShowModal() == wxID_OK) {
    if (art.Art() == CDlgSchornart::kLasSystem) {
      // No transfer: as many heat generators as asked for, each to be completed in the dialog.
      velkui::CLasBelegung belegung;
      belegung.CreateWrzListe(art.AnzahlGeraete());
      // A cancelled dialog converts nothing, but control still reaches the clean-up below.
      if (LasBelegDialog(app, belegung)) app.Konvertiere(velkui::GetAbgasanlageText(belegung, doc.Projekt), 0);
    } else {
      // The systems are loaded only while the document has none, as the creation dialog works on
      // this very list.
      if (doc.Systeme.empty())
        if (CDaBa* db = doc.Datenbank()) db->LoadSysteme(doc.Systeme, true);
      CErstellen erstellen(app.Hauptfenster(), app, &doc.Systeme);
      ZeigeModal(erstellen, CErstellen::kHilfeKontext, liste);
    }
  }

  app.m_bProjektBehalten = 0;
  if (CVelkMainFrame* f = app.Hauptfenster())
    if (doc.SkizzeMoeglich() == 0 && f->AngezeigteAnsicht() != velkcmd::ID_LISTE) f->WechsleAnsicht(velkcmd::ID_LISTE);
  if (CVELKView* l = app.Liste()) {
    if (uebersicht) l->SetUebersicht(true);
    l->ShowAbschnitte(0);
    l->Summen();
    l->ZeigeProjekt();
  }
}

void RegistriereSchornsteinErstellen(CVelkGuiProgramm& app) {
  if (CVelkMainFrame* f = app.Hauptfenster())
    f->Registriere(velkcmd::ID_SCHORNSTEIN, [&app] { OnSchornsteinErstellen(app); });
}
