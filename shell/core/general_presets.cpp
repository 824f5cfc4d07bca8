/*
 * Moves the calculation presets between the settings file, program memory, a dialog's working copy
 * and the open document. The command reads a copy, overlays the document's own options, runs the
 * dialog on it, and only after an accept writes the keys and passes the options to the
 * application. The restrictive calculation type forces three of the values to 0. The data folder
 * takes a separate path and is written at once.
 */
#include "shell/core/general_presets.h"

#include "app/application.h"
#include "calc/pipe_limits.h"
#include "foundation/strings.h"
#include "foundation/ui_hooks.h"
#include "foundation/value_context.h"
#include "platform/profile/profile.h"

std::vector<std::pair<std::pair<std::string, std::string>, int>> VoreinstellungsSchluessel(
    const CVoreinstellungsWerte& w) {
  // SchreibeVoreinstellungen walks this list, so its order is the write order. Section and key
  // spellings have to match those read in LiesVoreinstellungen.
  return {
      {{"Global", "Tuev"}, w.berechnungsart},
      {{"Global", "Grenzen"}, w.grenzen},
      {{"Kondensation", "Kondensat"}, w.kondensat},
      {{"ZETAVorEin", "Hose"}, w.hose},
      {{"Gaskonstante", "R"}, w.gaskonstante},
      {{"Wrz", "StroemSicherung"}, w.stroemSicherung},
      {{"Sauger", "DIN18160"}, w.din18160},
      {{"WDW", "Schichten"}, w.schichten},
      {{"WRZ", "PwuModus"}, w.pwuModus},
      {{"Global", "RSVariante"}, w.rsVariante},
      {{"Global", "EN13384A3"}, w.en13384a3},
  };
}

CVoreinstellungsWerte LiesVoreinstellungen() {
  CVoreinstellungsWerte w;
  w.berechnungsart = GetBerechnungsart();
  w.grenzen = GetInputLimitMode();
  // The defaults here equal the initial values in CVoreinstellungsWerte; change them together.
  w.gaskonstante = plat::GetProfileInt("Gaskonstante", "R", 0);
  w.schichten = plat::GetProfileInt("WDW", "Schichten", 1);
  w.hose = plat::GetProfileInt("ZETAVorEin", "Hose", 1);
  w.kondensat = plat::GetProfileInt("Kondensation", "Kondensat", 0);
  w.stroemSicherung = plat::GetProfileInt("Wrz", "StroemSicherung", 1);
  w.din18160 = plat::GetProfileInt("Sauger", "DIN18160", 0);
  w.pwuModus = plat::GetProfileInt("WRZ", "PwuModus", 0);
  w.rsVariante = plat::GetProfileInt("Global", "RSVariante", 1);
  w.en13384a3 = plat::GetProfileInt("Global", "EN13384A3", 0);
  return w;
}

CVoreinstellungsSperren StarteVoreinstellungen(CVoreinstellungsWerte& werte) {
  // In this struct false means locked and true means free. The type must be set to 1 before the
  // call below, which derives the other three locks from it.
  CVoreinstellungsSperren s;
  werte.berechnungsart = 1;
  s.berechnungsartKeine = false;
  s.en13384a3 = false;
  ReagiereAufBerechnungsart(werte, s);
  return s;
}

void ReagiereAufBerechnungsart(CVoreinstellungsWerte& werte, CVoreinstellungsSperren& sperren) {
  const bool restriktiv = werte.berechnungsart == 1;
  sperren.grenzen = !restriktiv;
  sperren.kondensat = !restriktiv;
  sperren.gaskonstante = !restriktiv;
  // Switching back to the other type only frees the fields: a limit level of 2 that was set to 0
  // here stays 0.
  if (restriktiv) {
    werte.grenzen = 0;
    werte.kondensat = 0;
    werte.gaskonstante = 0;
  }
}

bool SchreibeVoreinstellungen(const CVoreinstellungsWerte& werte) {
  for (const auto& [schluessel, wert] : VoreinstellungsSchluessel(werte)) {
    if (!plat::WriteProfileInt(schluessel.first, schluessel.second, wert)) {
      QMessageBox(FormatString(19011, {plat::GetProfileFile(), "[" + schluessel.first + "]"}), {},
                  MB_OK | MB_ICONEXCLAMATION);
      // Stops at the first failure, and keys written before it stay written: if "Hose" fails,
      // "Tuev", "Grenzen" and "Kondensat" already hold the new values.
      return false;
    }
  }
  SetInputLimitMode(werte.grenzen);
  return true;
}

std::string DatenpfadAufforderung() {
  std::string pfad = plat::GetProfileString("Global", "DatPfad", "");
  return pfad.empty() ? "Wählen Sie bitte einen Ordner aus und klicken Sie auf OK." : pfad;
}

bool UebernimmDatenpfad(std::string_view ordner) {
  std::string pfad(ordner);
  // A trailing separator goes (either kind); the root folder keeps its own.
  while (pfad.size() > 1 && (pfad.back() == '\\' || pfad.back() == '/')) pfad.pop_back();
  if (!plat::WriteProfileString("Global", "DatPfad", pfad.c_str())) {
    QMessageBox(FormatString(19011, {plat::GetProfileFile(), "[Global]"}), {}, MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  return true;
}

bool VoreinstellungenBefehl(CZenthorApp& app, const std::function<bool(CVoreinstellungsWerte&)>& dialog) {
  CVoreinstellungsWerte werte = LiesVoreinstellungen();
  const bool dokument = app.FindeAntwortDokument() != nullptr;
  // With a document open, its own three options replace those from the settings, so the dialog
  // shows what that document uses.
  if (dokument) {
    const CZenthorApp::CVoreinstellungen v = app.LiesDokumentVoreinstellungen();
    werte.kondensat = v.kondensation;
    werte.gaskonstante = v.gaskonstante;
    werte.schichten = v.schichten;
  }
  // A missing dialog counts as a cancel; only the local copy has changed by then.
  if (!dialog || !dialog(werte)) return false;
  // Settings that could not be written (reported) are not put in force either.
  if (!SchreibeVoreinstellungen(werte)) return false;
  CZenthorApp::CVoreinstellungen v;
  v.kondensation = werte.kondensat;
  v.gaskonstante = werte.gaskonstante;
  v.schichten = werte.schichten;
  v.variante = werte.rsVariante;
  v.en13384a3 = werte.en13384a3;
  app.UebernehmeVoreinstellungen(v);
  return true;
}
