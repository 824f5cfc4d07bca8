/*
 * Reads, checks and stores the page margins of a report form and the print options of the
 * settings. UebernimmFormularKonfiguration runs the accept: it tests the margins, writes them to
 * the form, then writes the options, and a failed write is reported without stopping the rest.
 * Margins are centimetres in memory and become the form's whole numbers only when read or written.
 */
#include "uilib/core/form_setup.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "foundation/strings.h"
#include "foundation/ui_hooks.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace {

constexpr const char* kLayout = "Layout";
constexpr const char* kLuL = "LuL";

}  // namespace

CSeitenraender LiesSeitenraender(const std::string& formPfad) {
  CSeitenraender r;
  if (formPfad.empty()) return r;
  r.oben = plat::GetPrivateProfileInt(kLayout, "yOffset", 0, formPfad) / 10000.0;
  r.links = plat::GetPrivateProfileInt(kLayout, "xOffset", 0, formPfad) / 10000.0;
  return r;
}

ERandPruefung PruefeRaender(const CSeitenraender& r) {
  // The negated range test makes NaN, for which both comparisons are false, count as outside; the
  // limits themselves fit.
  auto ausserhalb = [](double v) { return !(v >= kRandMin && v <= kRandMax); };
  if (ausserhalb(r.links)) return ERandPruefung::kLinks;
  if (ausserhalb(r.oben)) return ERandPruefung::kOben;
  return ERandPruefung::kOk;
}

std::string RandMeldung() { return FormatString(200, {kRandMin, kRandMax}) + " cm"; }

// Rounding keeps a product that lands just below a whole number from losing a unit: 1.25 cm gives
// 12500.
long RandInFormEinheit(double cm) { return std::lround(cm * 10000.0); }

bool SchreibeSeitenraender(const std::string& formPfad, const CSeitenraender& r, std::string* fehler) {
  auto scheitern = [&](std::string grund) {
    if (fehler) *fehler = std::move(grund);
    return false;
  };
  // With an error code the file test does not throw; a path that cannot be examined counts as no
  // form.
  std::error_code ec;
  if (formPfad.empty() || !std::filesystem::is_regular_file(formPfad, ec))
    return scheitern("Das Formular \"" + formPfad + "\" gibt es nicht.");
  // The form must be changed in place: a settings write that went elsewhere (the per-user copy
  // of a read-only installation) would never reach the print.
  const std::string ordner = std::filesystem::path(formPfad).parent_path().string();
  // The directory must be writable too, since replacing the form atomically needs a new file
  // beside it. A bare file name has an empty parent path, hence ".".
  if (::access(formPfad.c_str(), W_OK) != 0 || ::access(ordner.empty() ? "." : ordner.c_str(), W_OK) != 0)
    return scheitern("Das Formular \"" + formPfad + "\" ist schreibgeschützt.");
  const std::string x = std::to_string(RandInFormEinheit(r.links));
  const std::string y = std::to_string(RandInFormEinheit(r.oben));
  // One write: a failure leaves both margins as they were.
  if (!plat::WritePrivateProfileStrings(kLayout, {{"xOffset", x}, {"yOffset", y}}, formPfad))
    return scheitern("Das Formular \"" + formPfad + "\" kann nicht geschrieben werden.");
  return true;
}

CDruckOptionen LiesDruckOptionen(int formularArt) {
  CDruckOptionen o;
  // The stored "Formular" key is not read back, although SchreibeDruckOptionen writes it; the
  // caller's value counts.
  o.formular = formularArt;
  o.farbe = plat::GetProfileInt(kLuL, "Farbe", 0);
  o.kopfdruck = plat::GetProfileInt(kLuL, "Kopfdruck", 1);
  o.absenderdruck = plat::GetProfileInt(kLuL, "Absenderdruck", 1);
  // The key is spelled the same way in SchreibeDruckOptionen; changing only one of them would lose
  // the saved setting.
  o.gebaeude = plat::GetProfileInt(kLuL, "Gebauede", 1);
  o.detail = plat::GetProfileInt(kLuL, "Detail", 0);
  o.hrstWrz = plat::GetProfileInt(kLuL, "PrintHrstWRZ", 1);
  o.hrstVerb = plat::GetProfileInt(kLuL, "PrintHrstVerb", 1);
  o.hrstSchorn = plat::GetProfileInt(kLuL, "PrintHrstSchorn", 1);
  return o;
}

bool SchreibeDruckOptionen(const CDruckOptionen& o) {
  bool ok = true;
  // The write stands left of && so that one failure does not skip the remaining keys, while ok
  // stays false from then on.
  auto w = [&](const char* key, int v) { ok = plat::WriteProfileInt(kLuL, key, v) && ok; };
  w("Kopfdruck", o.kopfdruck);
  w("Absenderdruck", o.absenderdruck);
  w("Detail", o.detail);
  w("Formular", o.formular);
  w("Farbe", o.farbe);
  w("Gebauede", o.gebaeude);
  w("PrintHrstWRZ", o.hrstWrz);
  w("PrintHrstVerb", o.hrstVerb);
  w("PrintHrstSchorn", o.hrstSchorn);
  return ok;
}

CFormularAnsicht FormularAnsicht(CDruckOptionen& o, bool mehrfach) {
  CFormularAnsicht a;
  a.formularArtSichtbar = !mehrfach;
  // Short print clears detail in the caller's own options, so a later save stores 0; with mehrfach
  // set they stay untouched.
  if (!mehrfach && o.formular == 0) {
    o.detail = 0;
    a.detailAktiv = false;
  }
  return a;
}

bool UebernimmFormularKonfiguration(const std::string& formPfad, const CSeitenraender& raender,
                                    const CDruckOptionen* optionen, ERandPruefung* pruefung) {
  const ERandPruefung p = PruefeRaender(raender);
  if (pruefung) *pruefung = p;
  if (p != ERandPruefung::kOk) {
    QMessageBox(RandMeldung(), {}, MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  if (!formPfad.empty()) {
    std::string grund;
    if (!SchreibeSeitenraender(formPfad, raender, &grund))
      QMessageBox(LoadString(201) + "\n" + grund, {}, MB_OK | MB_ICONEXCLAMATION);
  }
  if (optionen && !SchreibeDruckOptionen(*optionen))
    QMessageBox(FormatString(19011, {plat::GetProfileFile(), "[LuL]"}), {}, MB_OK | MB_ICONEXCLAMATION);
  return true;
}
