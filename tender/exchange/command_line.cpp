#include "tender/exchange/command_line.h"

#include <array>
#include <string_view>

#include "platform/text/text.h"
#include "tagtext/tag_parser.h"

namespace {

std::string OhneAnfuehrung(std::string_view s) {
  std::string out;
  for (char c : s)
    if (c != '"') out += c;
  return out;
}

// "KEY=value" with the key as written (exact case): true and the value without quotes. A bare
// "KEY" gives true with an empty value when `ohneWert` allows it.
bool Schluessel(std::string_view arg, std::string_view key, std::string& wert, bool ohneWert) {
  if (arg == key) {
    wert.clear();
    return ohneWert;
  }
  if (arg.size() > key.size() && arg.substr(0, key.size()) == key && arg[key.size()] == '=') {
    wert = OhneAnfuehrung(arg.substr(key.size() + 1));
    return true;
  }
  return false;
}

// The ordering program's keywords, found without regard to case.
constexpr std::array<std::string_view, 4> kUlmoSchluessel = {"ULMO_FILE", "ULMO_VERSION", "ULMO_MODE", "EN_FILE"};

// Index into kUlmoSchluessel of an argument "KEY=..." in any case; -1 for any other argument.
int UlmoSchluessel(std::string_view arg, std::string& wert) {
  for (std::size_t i = 0; i < kUlmoSchluessel.size(); ++i) {
    const std::string_view key = kUlmoSchluessel[i];
    if (arg.size() > key.size() && arg[key.size()] == '=' && plat::EqualNoCase(arg.substr(0, key.size()), key)) {
      wert = OhneAnfuehrung(arg.substr(key.size() + 1));
      return static_cast<int>(i);
    }
  }
  return -1;
}

bool IstTagText(std::string_view arg) {
  return (!arg.empty() && arg.front() == '<') || (arg.size() > 1 && arg[0] == '"' && arg[1] == '<');
}

// "/p", "-pt" ...: a switch of the shell part (letters only after the sign).
bool IstSchalter(std::string_view arg, std::string& name) {
  if (arg.size() < 2 || (arg[0] != '/' && arg[0] != '-')) return false;
  for (char c : arg.substr(1))
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
  name = plat::ToLower(arg.substr(1));
  return true;
}

// The ordering-program mode: each value runs on over the following arguments up to the next
// keyword, so a file name with blanks that reached us in pieces is joined again.
void LiesUlmo(const std::vector<std::string>& args, CVelkKommandoZeile& k) {
  k.m_bUlmo = true;
  std::string* aktuell = nullptr;
  std::string modus;
  for (const std::string& arg : args) {
    std::string wert;
    const int idx = UlmoSchluessel(arg, wert);
    if (idx < 0) {
      if (aktuell) *aktuell += " " + OhneAnfuehrung(arg);
      continue;
    }
    std::string* ziel = idx == 0   ? &k.m_strUlmoDatei
                        : idx == 1 ? &k.m_strUlmoVersion
                        : idx == 2 ? &modus
                                   : &k.m_strEnDatei;
    if (idx == 1) k.m_bUlmoVersion = true;
    *ziel = wert;
    aktuell = ziel;
  }
  k.m_strUlmoDatei = plat::TrimRight(k.m_strUlmoDatei);
  k.m_strEnDatei = plat::TrimRight(k.m_strEnDatei);
  if (!modus.empty()) k.m_nUlmoModus = static_cast<int>(plat::AtoI(plat::Trim(modus)));
}

void LiesTags(const std::string& text, CVelkKommandoZeile& k) {
  CTagParser tag;
  int pos = 0;
  while (tag.ReadTag(text, pos)) {
    if (tag.IsEndTag()) continue;
    if (tag.GetName() == "QERMAND") {
      k.m_bPartnerUebergabe = true;
      continue;
    }
    if (tag.GetName() != "ZARVWEB") continue;
    k.m_bPortal = true;
    k.m_bAuto = true;
    tag.GetOption("PROJEKTID", k.m_strPortalProjektId);
  }
}

}  // namespace

CVelkKommandoZeile LiesVelkKommandoZeile(const std::vector<std::string>& args) {
  CVelkKommandoZeile k;
  for (const std::string& arg : args) {
    std::string wert;
    if (UlmoSchluessel(arg, wert) == 0) {
      LiesUlmo(args, k);
      return k;
    }
  }

  std::string tags;
  std::vector<std::string> einfach;
  std::string* jahr = nullptr;  // where a JAHR value that follows goes
  int druckRest = 0;            // plain arguments print-to still takes
  for (const std::string& arg : args) {
    std::string wert, schalter;
    if (IstTagText(arg)) {
      tags += arg + " ";
    } else if (IstSchalter(arg, schalter) && (schalter == "p" || schalter == "pt")) {
      k.m_nShell = CVelkKommandoZeile::Shell::Drucken;
      if (schalter == "pt") druckRest = 3;
    } else if (arg == "AUTO") {
      k.m_bAuto = true;
    } else if (arg == "LAS") {
      k.m_bAuto = true;
      k.m_bLas = true;
    } else if (arg == "QKAUTO") {
      k.m_bQkAuto = true;
    } else if (arg == "CAD") {
      k.m_bCad = true;
    } else if (Schluessel(arg, "LOADPRJ", wert, true)) {
      k.m_bLoadPrj = true;
      k.m_strLoadPrj = wert;
      jahr = &k.m_strLoadPrjJahr;
      continue;
    } else if (Schluessel(arg, "LOADINTERNENR", wert, true)) {
      k.m_bLoadInterneNr = true;
      k.m_strLoadInterneNr = wert;
      jahr = &k.m_strLoadInterneNrJahr;
      continue;
    } else if (Schluessel(arg, "LOADKNR", wert, true)) {
      k.m_bLoadKnr = true;
      k.m_strLoadKnr = wert;
    } else if (jahr && Schluessel(arg, "JAHR", wert, false)) {
      *jahr = wert;
    } else if (druckRest > 0) {
      --druckRest;
    } else {
      einfach.push_back(OhneAnfuehrung(arg));
    }
    jahr = nullptr;
  }
  // QKAUTO reads its document from the portal file and cancels the automatic take-over.
  if (k.m_bQkAuto) k.m_bAuto = false;
  LiesTags(tags, k);

  for (const std::string& e : einfach) {
    if (!k.m_strGanzeZeile.empty()) k.m_strGanzeZeile += " ";
    k.m_strGanzeZeile += e;
  }
  if (!einfach.empty()) {
    k.m_strDatei = einfach.front();
    if (k.m_nShell == CVelkKommandoZeile::Shell::Neu) k.m_nShell = CVelkKommandoZeile::Shell::Oeffnen;
  }
  return k;
}
