#include "tender/ui/document_dialogs.h"

#include "tender/exchange/dde_topics.h"
#include "tender/model/tender_document.h"
#include "tender/ui/core/velk_commands.h"
#include "tender/ui/list_view.h"
#include "tender/ui/main_frame.h"
#include "tender/ui/project_dialog.h"
#include "tender/ui/velk_gui_app.h"

void ProjektdatenBefehl(CVelkGuiProgramm& app) {
  CVELKDoc& doc = app.Dokument();
  doc.SetModifiedFlag();
  Projektdaten(app.Hauptfenster(), doc, app.m_pVelkDatenbank, app.Liste());
}

void StartNeuesProjekt(CVelkGuiProgramm& app) {
  if (CVELKView* v = app.Liste(); v != nullptr && v->Uebersicht()) v->SetUebersicht(false);
  ProjektdatenBefehl(app);
}

void RegistriereDokumentDialoge(CVelkMainFrame& frame, CVelkGuiProgramm& app) {
  frame.Registriere(velk::ID_PROJEKTDATEN, [&app] { ProjektdatenBefehl(app); });
}
