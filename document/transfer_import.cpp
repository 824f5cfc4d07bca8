#include "document/transfer_import.h"

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "calc/module.h"
#include "foundation/fuel_list.h"
#include "foundation/tab_heat_generators.h"
#include "foundation/ui_hooks.h"
#include "platform/text/text.h"

namespace {

// Lengths of a chimney or connecting piece a building can hold [m], and bends of one connecting
// piece: a request beyond them comes from a damaged or hostile file.
constexpr double kHoechstLaenge = 1000.0;  // [m]
constexpr long long kHoechstBoegen = 100;

// The range a key's value must lie in; keys without one only need a finite number.
struct Bereich {
  const char* name;
  double min, max;
};
constexpr Bereich kBereiche[] = {
    {"dHges", 0.0, kHoechstLaenge},
    {"dHw", 0.0, kHoechstLaenge},
    {"VERB_Laenge", 0.0, kHoechstLaenge},
    {"VERB_Bogen", 0.0, static_cast<double>(kHoechstBoegen)},
    {"VERB_Bogen45", 0.0, static_cast<double>(kHoechstBoegen)},
};

// The C runtime reads "nan" and "inf" (any case, with a sign) as such numbers; the program's own
// conversion reads them as 0. Either way they are no value, so both are refused.
bool NichtEndlichGeschrieben(std::string_view text) {
  const std::string t = plat::ToLower(plat::Trim(text));
  std::string_view v(t);
  if (!v.empty() && (v[0] == '+' || v[0] == '-')) v.remove_prefix(1);
  return v.rfind("nan", 0) == 0 || v.rfind("inf", 0) == 0;
}

// Empty when `v` may be taken for `key`, else why not.
std::string PruefeWert(std::string_view key, std::string_view text, double v) {
  if (!std::isfinite(v) || NichtEndlichGeschrieben(text))
    return std::string(key) + ": der Wert \"" + std::string(text) + "\" ist keine endliche Zahl.";
  for (const Bereich& b : kBereiche)
    if (key == b.name && (v < b.min || v > b.max))
      return plat::Format("%s: der Wert %s liegt nicht zwischen %g und %g.", b.name, std::string(text).c_str(), b.min,
                          b.max);
  return {};
}

std::vector<std::string_view> Teile(std::string_view text, std::string_view trenner) {
  std::vector<std::string_view> teile;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t ende = text.find_first_of(trenner, start);
    const std::string_view teil =
        text.substr(start, ende == std::string_view::npos ? std::string_view::npos : ende - start);
    if (!teil.empty()) teile.push_back(teil);
    if (ende == std::string_view::npos) break;
    start = ende + 1;
  }
  return teile;
}

}  // namespace

CImportWaerme::CImportWaerme() = default;
CImportWaerme::~CImportWaerme() = default;

void CImportWaerme::SetZeilenAnzeige(MessageSink anzeige) { m_zeilenAnzeige = std::move(anzeige); }

void CImportWaerme::ParseText(std::string_view text) {
  enum class Art { Text, Int, Dbl };
  struct Schluessel {
    const char* name;
    Art art;
    void* ziel;
  };
  // The keys in the order they are compared; the first match wins.
  const Schluessel schluessel[] = {
      {"BRE_LAND", Art::Text, &m_strLand},
      {"ORT_HOEHE", Art::Dbl, &m_dOrtHoehe},
      {"ORT_TUMG_MAX", Art::Dbl, &m_dTumgMax},
      {"ORT_TUMG_MIN", Art::Dbl, &m_dTumgMin},
      {"ORT_WIND", Art::Dbl, &m_dWind},
      {"ORT_KUESTE", Art::Int, &m_nKueste},
      {"CONT_TRAN", Art::Int, &m_nContTran},
      {"BRST1_TYPNR", Art::Int, &m_nTypNr1},
      {"BRST1_MassVL", Art::Dbl, &m_dMassVL1},
      {"BRST1_MassTL", Art::Dbl, &m_dMassTL1},
      {"BRST1_TWVL", Art::Dbl, &m_dTwVL1},
      {"BRST1_TWTL", Art::Dbl, &m_dTwTL1},
      {"BRST1_dPwVL", Art::Dbl, &m_dPwVL1},
      {"BRST1_dPwTL", Art::Dbl, &m_dPwTL1},
      {"BRST1_ddTv", Art::Dbl, &m_dDdTv1},
      {"BRST2_TYPNR", Art::Int, &m_nTypNr2},
      {"BRST2_SG", Art::Dbl, &m_dSG2},
      {"BRST2_MassVL", Art::Dbl, &m_dMassVL2},
      {"BRST2_MassTL", Art::Dbl, &m_dMassTL2},
      {"BRST2_TWVL", Art::Dbl, &m_dTwVL2},
      {"BRST2_TWTL", Art::Dbl, &m_dTwTL2},
      {"BRST2_dPwVL", Art::Dbl, &m_dPwVL2},
      {"BRST2_dPwTL", Art::Dbl, &m_dPwTL2},
      {"BRST2_ddTv", Art::Dbl, &m_dDdTv2},
      {"dHges", Art::Dbl, &m_dHges},
      {"dHw", Art::Dbl, &m_dHw},
      {"s_IR", Art::Dbl, &m_dSIR},
      {"VERB_Laenge", Art::Dbl, &m_dVerbLaenge},
      {"VERB_Daemmung", Art::Int, &m_nVerbDaemmung},
      {"VERB_Bogen", Art::Int, &m_nVerbBogen},
      {"VERB_Bogen45", Art::Int, &m_nVerbBogen45},
  };
  m_strVerweigert.clear();
  auto verweigere = [this](const std::string& grund) {
    m_strVerweigert += (m_strVerweigert.empty() ? "" : "\r\n") + grund;
  };
  // Reads the number of `key`; false (the value untouched) when it is refused.
  auto zahl = [&verweigere](std::string_view key, std::string_view wert, double& v) {
    v = plat::AtoF(wert);
    const std::string grund = PruefeWert(key, wert, v);
    if (!grund.empty()) verweigere(grund);
    return grund.empty();
  };
  for (std::string_view zeile : Teile(text, "\r\n")) {
    if (m_zeilenAnzeige) m_zeilenAnzeige(std::string(zeile), MB_OK);
    const auto spalten = Teile(zeile, "\t");
    if (spalten.size() < 3) continue;
    const std::string_view key = spalten[1];
    const std::string_view wert = spalten[2];
    const Schluessel* treffer = nullptr;
    for (const Schluessel& s : schluessel)
      if (key == s.name) {
        treffer = &s;
        break;
      }
    if (treffer == nullptr) {
      // Only the diameter key is accepted in any case.
      double v = 0.0;
      if (plat::ToUpper(key) == "DABGAS" && zahl("DABGAS", wert, v)) m_dAbgasD = v;
      continue;
    }
    const std::string_view name(treffer->name);
    if (name.rfind("BRST1_", 0) == 0) m_bStufe1Beschrieben = true;
    if (name.rfind("BRST2_", 0) == 0) m_bStufe2Beschrieben = true;
    double v = 0.0;
    switch (treffer->art) {
      case Art::Text: *static_cast<std::string*>(treffer->ziel) = std::string(wert); break;
      case Art::Int: {
        // A whole number: its leading digits, within 32 bits and the key's range.
        const long long n = plat::AtoI(wert);
        const std::string grund =
            n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max()
                ? std::string(name) + ": der Wert \"" + std::string(wert) + "\" ist keine Zahl des gültigen Bereichs."
                : PruefeWert(name, wert, static_cast<double>(n));
        if (grund.empty())
          *static_cast<std::int32_t*>(treffer->ziel) = static_cast<std::int32_t>(n);
        else
          verweigere(grund);
        break;
      }
      case Art::Dbl:
        if (zahl(name, wert, v)) *static_cast<double*>(treffer->ziel) = v;
        break;
    }
  }
}

void CImportWaerme::SetzeStufe(CWaerme& w, const Stufe& s) {
  w.m_QnVL.m_dWert = 10.0;
  w.m_EtaVL.m_dWert = 100.0;
  w.m_QfVL.m_dWert = 10.0;
  w.m_CO2VL.m_dWert = 10.0;
  w.m_MVL.m_dWert = s.massVL;
  w.m_TwVL.m_dWert = s.twVL;
  w.m_PwVL.m_dWert = -s.pwVL;
  w.m_PwuVL.m_dWert = s.pwVL;
  w.m_PwuFlag = s.pwVL >= 0.0 ? 1 : 0;
  if (s.massTL > 0.0) {
    w.m_Teillast.m_nWert = 1;
    w.m_QnTL.m_dWert = 10.0;
    w.m_QfTL.m_dWert = 10.0;
    w.m_CO2TL.m_dWert = 10.0;
    w.m_EtaTL.m_dWert = 100.0;
    w.m_MTL.m_dWert = s.massTL;
    w.m_TwTL.m_dWert = s.twTL;
    w.m_PwTL.m_dWert = -s.pwTL;
    w.m_PwuTL.m_dWert = s.pwTL;
  }
  // The connector is round with the transferred diameter. A heat generator that sets its own
  // cross-section does so; otherwise the connector values are computed here the same way.
  if (!w.SetzeQuerschnitt(m_dAbgasD, 0, 0, 0, 0, 0, 0, 0)) {
    w.m_QForm.m_nWert = QFORM_RUND;
    w.m_Seite1.m_dWert = 0.0;
    w.m_Seite2.m_dWert = 0.0;
    w.m_DhLuft.m_dWert = 0.0;
    double a = 0.0, u = 0.0, dh = m_dAbgasD;
    BerechneQuerschnittInnen(m_dAbgasD, 0, 0, QFORM_RUND, a, u, dh);
    w.m_Flaeche.m_dWert = a;
    w.m_Umfang.m_dWert = u;
    w.m_Dh.m_dWert = dh;
  }
  w.m_LuftVerhaeltnis.m_dWert = 0.9;
}

std::string CImportWaerme::Plausi(CWaerme& w) {
  std::string text;
  if (w.fnPlausi(&text, nullptr) != 0) {
    w.m_nEingabeStatus = 2;
    return text;
  }
  w.m_nEingabeStatus = 1;
  return {};
}

std::string CImportWaerme::UebernehmeStufe1(CAufBauE* aufbau) {
  m_pAufBau = aufbau;
  int nr = 0;
  if (m_nTypNr1 == 2)
    nr = 2;
  else if (m_nTypNr1 >= 6 && m_nTypNr1 <= 8)
    nr = 4;
  SetzeBrennstoffNummer(nr);  // a fuel the list lacks leaves the stage incomplete
  SetzeStufe(*this, {m_dMassVL1, m_dMassTL1, m_dTwVL1, m_dTwTL1, m_dPwVL1, m_dPwTL1});
  return Plausi(*this);
}

std::string CImportWaerme::UebernehmeStufe2(CAufBauE* aufbau) {
  m_Stufe2.m_pAufBau = aufbau;
  int nr = 6;
  if (m_nTypNr2 == 4) {
    if (m_dSG2 < 1.0)
      nr = 10;
    else if (m_dSG2 < 2.0)
      nr = 9;
    else if (m_dSG2 < 4.0)
      nr = 8;
    else
      nr = -1;
  }
  if (nr >= 0) m_Stufe2.SetzeBrennstoffNummer(nr);
  SetzeStufe(m_Stufe2, {m_dMassVL2, m_dMassTL2, m_dTwVL2, m_dTwTL2, m_dPwVL2, m_dPwTL2});
  if (nr < 0) {
    // No fuel fits: the stage stays incomplete so that nobody calculates it by mistake.
    m_Stufe2.m_nEingabeStatus = 2;
    return MELDUNG_SCHWEFEL;
  }
  return Plausi(m_Stufe2);
}
