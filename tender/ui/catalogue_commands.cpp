#include "tender/ui/catalogue_commands.h"

#include "platform/profile/profile.h"
#include "tender/model/tender_document.h"
#include "tender/ui/main_frame.h"
#include "tender/ui/mixed_calculation_dialog.h"
#include "tender/ui/price_dialog.h"
#include "tender/ui/quick_selection_dialog.h"
#include "tender/ui/special_component_dialog.h"
#include "tender/ui/velk_gui_app.h"

void RegistriereKatalogDialoge(CVelkGuiProgramm& app) {
  CVelkMainFrame* frame = app.Hauptfenster();
  if (frame == nullptr) return;
  const auto liste = [&app] { return app.Liste() != nullptr && app.Dokument().ListeAktiv != 0; };
  // Offered while the list shows a section.
  const auto abschnittDa = [&app, liste] { return liste() && !app.Dokument().Abschnitte.empty(); };
  app.ListenKnopf(velkcmd::ID_SCHNELLAUSWAHL, "Schnellauswahl");
  frame->Registriere(
      velkcmd::ID_SCHNELLAUSWAHL, [&app] { Schnellauswahl(app); }, abschnittDa);
  app.ListenKnopf(velkcmd::ID_SONDERBAUTEILE, "Sonderbauteile");
  frame->Registriere(
      velkcmd::ID_SONDERBAUTEILE, [&app] { Sonderbauteile(app); }, abschnittDa);
  // Price maintenance: a display setting, [User] "Chef" 1, read whenever the buttons are updated
  // (the program reads its settings after the commands are registered). What protects the
  // catalogue is the write permission of its folder, which the stores check.
  const auto chef = [] { return plat::GetProfileInt("User", "Chef", 0) == 1; };
  app.ListenKnopf(velkcmd::ID_PREISPFLEGE, "Preispflege", chef);
  frame->Registriere(
      velkcmd::ID_PREISPFLEGE, [&app] { Preispflege(app); }, [liste, chef] { return liste() && chef(); });
  // Offered unless [Global] "Mischkal" is 0.
  const auto mischkal = [] { return plat::GetProfileInt("Global", "Mischkal", 1) != 0; };
  app.ListenKnopf(velkcmd::ID_MISCHKALKULATION, "Mischkalkulation", mischkal);
  frame->Registriere(
      velkcmd::ID_MISCHKALKULATION, [&app] { Mischkalkulation(app); },
      [liste, mischkal] { return liste() && mischkal(); });
}
