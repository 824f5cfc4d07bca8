#include "tender/ui/catalogue_commands.h"

#include "tender/model/tender_document.h"
#include "tender/ui/main_frame.h"
#include "tender/ui/quick_selection_dialog.h"
#include "tender/ui/velk_gui_app.h"

void RegistriereKatalogDialoge(CVelkGuiProgramm& app) {
  CVelkMainFrame* frame = app.Hauptfenster();
  if (frame == nullptr) return;
  // Offered while the list shows a section.
  const auto abschnittDa = [&app] {
    return app.Liste() != nullptr && app.Dokument().ListeAktiv != 0 && !app.Dokument().Abschnitte.empty();
  };
  app.ListenKnopf(velkcmd::ID_SCHNELLAUSWAHL, "Schnellauswahl");
  frame->Registriere(
      velkcmd::ID_SCHNELLAUSWAHL, [&app] { Schnellauswahl(app); }, abschnittDa);
}
