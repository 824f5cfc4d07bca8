/*
 * Connects the GAEB writer to the settings and to the program. GaebBefehl runs an export with a
 * given choice, while GaebAutoSpeichern takes phase, character set and target from the AutoSave
 * setting through GaebAutoSaveZiel. GaebAutoSaveEinrichten has to be called before a save can
 * trigger the automatic export.
 */
#include "tender/exchange/gaeb/gaeb_options.h"

#include <filesystem>

#include "platform/profile/profile.h"
#include "tender/exchange/gaeb/gaeb_export.h"
#include "tender/model/application.h"
#include "tender/model/tender_document.h"

namespace velk {

GaebWahl LeseGaebWahl() {
  GaebWahl wahl;
  wahl.zeichensatz = plat::GetProfileInt("GAEB", "Zeichensatz", 0);
  wahl.phasenIndex = plat::GetProfileInt("GAEB", "Phase", 0);
  return wahl;
}

void SchreibeGaebWahl(const GaebWahl& wahl) {
  plat::WriteProfileInt("GAEB", "Zeichensatz", wahl.zeichensatz);
  plat::WriteProfileInt("GAEB", "Phase", wahl.phasenIndex);
}

bool GaebBefehl(CVELKDoc& doc, const GaebWahl& wahl, const std::string& datei) {
  // The totals must be current before the export, because record 99 takes the net sum from the
  // document.
  doc.SummenNeu();
  CGaebExport exporter;
  exporter.m_bOEM = wahl.zeichensatz != 0;
  return exporter.Export(wahl.phasenIndex, datei, doc);
}

GaebAutoZiel GaebAutoSaveZiel(int autoSave, const std::string& tenderDatei) {
  GaebAutoZiel ziel;
  if (tenderDatei.empty()) return ziel;
  const char* endung = nullptr;
  switch (autoSave) {
    case 11: ziel.phasenIndex = 0, ziel.oem = false, endung = ".d81"; break;
    case 12: ziel.phasenIndex = 0, ziel.oem = true, endung = ".d81"; break;
    case 21: ziel.phasenIndex = 1, ziel.oem = false, endung = ".d83"; break;
    case 22: ziel.phasenIndex = 1, ziel.oem = true, endung = ".d83"; break;
    default: return ziel;
  }
  const std::filesystem::path pfad(tenderDatei);
  if (pfad.filename().empty() || pfad.stem().empty()) return ziel;
  // Only the last extension is replaced: value 12 with "/a/haus.neu.x" gives "/a/haus.neu.d81",
  // phase index 0 and the DOS character set.
  ziel.datei = (pfad.parent_path() / pfad.stem()).string() + endung;
  ziel.aktiv = true;
  return ziel;
}

bool GaebAutoSpeichern(CVELKDoc& doc, const std::string& tenderDatei) {
  const GaebAutoZiel ziel = GaebAutoSaveZiel(plat::GetProfileInt("GAEB", "AutoSave", 0), tenderDatei);
  if (!ziel.aktiv) return false;
  CGaebExport exporter;
  exporter.m_bOEM = ziel.oem;
  return exporter.Export(ziel.phasenIndex, ziel.datei, doc);
}

void GaebAutoSaveEinrichten(CVELKApp& app) {
  // The result is dropped, since Export already shows a message when it refuses or cannot write.
  app.DokumentHooks().GaebAutoSave = [](CVELKDoc& doc, const std::string& datei) { GaebAutoSpeichern(doc, datei); };
}

}  // namespace velk
