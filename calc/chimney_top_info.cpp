// The chimney top's HTML summary for the result pane of the main view. Built from the result
// records on every call; nothing is cached, so it always shows the document's current state.
#include <cmath>

#include "calc/chimney_top.h"
#include "calc/document_query.h"
#include "calc/installation_structure.h"
#include "foundation/helpers.h"
#include "foundation/strings.h"
#include "foundation/value_context.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace {

constexpr int kDqEinstellwert = 83;  // document query: the first heat generator runs at its set value

// Read from the profile on every call, so a changed setting takes effect with the next summary;
// without an entry the statistics stay off.
bool StatistikAn() { return plat::GetProfileInt("Global", "Statistik", 0) != 0; }

// Six decimals, the user's separator, trailing zeros and a trailing separator dropped.
std::string ZahlText(double wert) {
  // The fixed format always yields a decimal point, so dropping zeros stops there and cannot eat
  // into the whole part: 100 goes from 100.000000 to "100." and then to 100.
  std::string s = plat::Format("%.6f", wert);
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  // A tiny negative value such as -0.0000001 is stripped down to -0 and loses its sign here. The
  // separator is exchanged last because the stripping looks for a point.
  if (s == "-0") s = "0";
  return MitDezimaltrenner(s);
}

double P(double x) { return RoundTo(x, 100); }
double T(double x) { return RoundTo(x, 10); }
double W(double x) { return RoundTo(x, 1000); }

}  // namespace

std::string CSKopf::HtmlZeile(const std::string& label, int symbolId, double wert, int zustand,
                              const std::string& einheit) {
  // State -1 marks a plain value without a verdict, 0 a failed condition, anything else a
  // fulfilled one. The unit is glued to the number, so callers pass it with its leading blank.
  const char* klasse = zustand == -1 ? "std" : zustand != 0 ? "OK" : "NOK";
  return FormatString(13003, {label, LoadString(static_cast<unsigned>(symbolId)), klasse, ZahlText(wert) + einheit});
}

std::string CSKopf::HtmlZeileId(int labelId, int symbolId, double wert, int zustand, const std::string& einheit) {
  // Label id 0 leaves the label cell empty, which makes the row a continuation of the one above
  // it.
  std::string label = labelId != 0 ? LoadString(static_cast<unsigned>(labelId)) : std::string();
  if (!label.empty() && label.back() == ':') label.pop_back();
  return HtmlZeile(label, symbolId, wert, zustand, einheit);
}

std::string CSKopf::GetFallText(int modus) const {
  std::string titel;
  // Masking the secondary-air bit lets 9 share the title of 1, and 10 that of 2; the bit only adds
  // the suffix. A code with other bits, such as 65, gets no base title.
  const int code = modus & ~BZ_NEBENLUFT;
  if (code == 1)
    titel = LoadString(QueryDocumentFact(kDqEinstellwert) != 0 ? 10911 : 10910);
  else if (code == 2)
    titel = LoadString(10299);
  if (modus & BZ_NEBENLUFT) titel += " (" + LoadString(138) + ")";
  // Replaces whatever was built so far, suffix included, so this test has to come last.
  if (modus & BZ_MAXZUG) titel = LoadString(10935);
  return titel;
}

void CSKopf::GetInfoHtml(std::string& html) {
  if (QueryDocumentFact(DQ_MEHRFACHBELEGUNG) == 1)
    GetInfoHtmlMehrfach(html);
  else
    GetInfoHtmlEinfach(html);
}

namespace {

// Before a calculation both classes read fulfilled and both texts stay empty, so no verdict
// appears. The callers append the closing table tag.
std::string Zusammenfassung(bool berechnet, bool druck, bool temp) {
  const char* kd = !berechnet || druck ? "erfuellt" : "nichterfuellt";
  const char* kt = !berechnet || temp ? "erfuellt" : "nichterfuellt";
  const std::string td = berechnet ? LoadString(druck ? 10037 : 10038) : std::string();
  const std::string tt = berechnet ? LoadString(temp ? 10037 : 10038) : std::string();
  return FormatString(13001, {LoadString(10021), LoadString(10033), kd, td, LoadString(10034), kt, tt});
}

}  // namespace

void CSKopf::GetInfoHtmlEinfach(std::string& html) {
  const bool berechnet = GetBerechnet() != 0;
  bool druck = true, temp = true;
  if (berechnet) {
    bool gezaehltA = false, gezaehltB = false;
    // Walking backwards makes the latest record of each pair decide: with the codes 1, 2, 9, 10 in
    // the list, 10 and 9 are judged and 2 and 1 are passed over. Records with other codes do not
    // enter the summary.
    for (int i = GetErgebnisAnzahl() - 1; i >= 0; --i) {
      const auto& r = m_arrErgebnisse[static_cast<std::size_t>(i)];
      if (!r) continue;
      bool* gezaehlt = (r->Modus == 1 || r->Modus == 9)    ? &gezaehltA
                       : (r->Modus == 2 || r->Modus == 10) ? &gezaehltB
                                                           : nullptr;
      if (gezaehlt == nullptr || *gezaehlt) continue;
      *gezaehlt = true;
      if (!(r->Bedingung[0] && r->Bedingung[2] && r->Bedingung[6])) druck = false;
      if (!r->Bedingung[1]) temp = false;
    }
  }
  html = Zusammenfassung(berechnet, druck, temp);
  if (berechnet) {
    html += LoadString(13020);
    const CAufBauE* a = Aufbau();
    // With secondary air the blocks appear in reverse record order, so the records that decide the
    // summary come first.
    const bool rueckwaerts = a != nullptr && a->m_Nebenluft.m_nWert != 0;
    const int n = GetErgebnisAnzahl();
    for (int k = 0; k < n; ++k) {
      const int i = rueckwaerts ? n - 1 - k : k;
      const auto& r = m_arrErgebnisse[static_cast<std::size_t>(i)];
      // Maximum-draught records get no block of their own; HtmlErgebnis shows them as a row inside
      // the block of their base state.
      if (r && !(r->Modus & BZ_MAXZUG)) HtmlErgebnis(*r, html);
    }
  }
  html += "</table>";
}

// Writes one operating state: first the margins with their verdict classes, then the plain values
// they come from, then the statistics if switched on.
void CSKopf::HtmlErgebnis(const CErgebnis& r, std::string& html) {
  const CAufBauE* a = Aufbau();
  const bool ueberdruck = a != nullptr && a->m_Betriebsart.m_nWert != 0;
  const CErgebnis* q = nullptr;
  for (const auto& e : m_arrErgebnisse)
    if (e && e->Modus == (r.Modus | BZ_MAXZUG)) {
      q = e.get();
      break;
    }
  html += FormatString(13002, {GetFallText(r.Modus)});
  if (ueberdruck) {
    // Both operands are rounded before subtracting, so the margin agrees with the two values
    // listed further down. The signs stay as stored here: Pz -20 and Pze -50 give a margin of 30,
    // while the value rows show 20 and 50.
    html += HtmlZeileId(10033, 13016, P(r.Pz) - P(r.Pze), r.Bedingung[0], " Pa");
    if (q != nullptr) html += HtmlZeileId(0, 13025, P(q->Pze) - P(q->Pz), q->Bedingung[6], " Pa");
  } else {
    html += HtmlZeileId(10033, 13004, P(r.Pz) - P(r.Pze), r.Bedingung[0], " Pa");
    if (a == nullptr || a->m_AbgasAbluft.m_nWert == 0)
      html += HtmlZeileId(0, 13005, P(r.Pz) - P(r.PB), r.Bedingung[2], " Pa");
    // The operands are swapped against the minimum check because Pze is an upper limit at maximum
    // draught; a positive number is again a reserve.
    if (q != nullptr) html += HtmlZeileId(0, 13024, P(q->Pze) - P(q->Pz), q->Bedingung[6], " Pa");
  }
  html += HtmlZeileId(10034, 13006, T(r.Tiob) - T(r.Tg), r.Bedingung[1], " °C");
  // 9999 marks a record without this temperature. Both temperature rows share condition 1, so they
  // always carry the same class.
  if (r.Tirb != 9999.0) html += HtmlZeileId(0, 13007, T(r.Tirb) - T(r.Tg), r.Bedingung[1], " °C");
  html += FormatString(13002, {LoadString(10402)});
  if (ueberdruck) {
    html += HtmlZeileId(10284, 13017, -P(r.Pz), -1, " Pa");
    html += HtmlZeileId(10282, 13018, -P(r.Pze), -1, " Pa");
  } else {
    html += HtmlZeileId(10255, 13008, P(r.Pz), -1, " Pa");
    html += HtmlZeileId(10254, 13009, P(r.Pze), -1, " Pa");
  }
  html += HtmlZeileId(10140, 13011, P(r.PB), -1, " Pa");
  html += HtmlZeileId(10125, 13010, T(r.Tob), -1, " °C");
  html += HtmlZeileId(10606, 13014, T(r.Tiob), -1, " °C");
  if (r.Tirb != 9999.0) html += HtmlZeileId(0, 13015, T(r.Tirb), -1, " °C");
  html += HtmlZeileId(10279, 13012, T(r.Tg), -1, " °C");
  html += HtmlZeileId(10048, 13013, W(r.Wm), -1, " m/s");
  html += HtmlZeileId(10127, 13027, W(r.Wo), -1, " m/s");
  if (StatistikAn()) {
    html += HtmlZeileId(10971, 10972, r.StatIterationen, -1, "");
    html += HtmlZeileId(0, 10973, r.StatDinKorrektur, -1, "");
    html += HtmlZeileId(0, 10974, r.StatToleranz, -1, " m");
  }
}

void CSKopf::GetInfoHtmlMehrfach(std::string& html) {
  // Leaves the caller's text untouched, whereas every later path replaces it.
  if (!m_pErgebnisMF) return;
  const CErgebnis_MF& mf = *m_pErgebnisMF;
  // A stage that applies but was never computed leaves the installation not calculated.
  const bool berechnet = GetBerechnet() != 0 && AlleStufenBerechnet();
  bool druck = true;
  // One failed kind is enough to fail the pressure verdict; kind 9 alone decides the temperature
  // verdict.
  for (int art : {0, 1, 2, 3, 4, 16, 17, 18})
    if (!mf.IstErfuelltNach(art)) druck = false;
  const bool temp = mf.IstErfuelltNach(9) != 0;
  html = Zusammenfassung(berechnet, druck, temp);
  if (!berechnet) {
    html += "</table>";
    return;
  }
  html += LoadString(13020);
  const CAufBauE* a = Aufbau();
  const bool ueberdruck = a != nullptr && a->m_Betriebsart.m_nWert != 0;
  struct StufeInfo {
    int titel;
    int art;
    bool statistikJeWrz;
  };
  // The rows follow the stage numbers of mf.Stufe and m_nStufenIndex, so their order must not
  // change. The second column picks the pressure row in HtmlStufeWrz, the third whether statistics
  // follow each heat generator or the whole stage.
  const StufeInfo stufen[6] = {{10067, 0, false},
                               {10069, 0, false},
                               {10913, 0, true},
                               {10930, 0, true},
                               {ueberdruck ? 10943 : 10931, 1, false},
                               {ueberdruck ? 10944 : 10932, 1, false}};
  const int belegungen = a != nullptr ? a->GetBelegungen() : mf.GetBelegungen();
  for (int s = 0; s < 6; ++s) {
    if (m_nStufenIndex[s] == -1) continue;
    html += FormatString(13002, {LoadString(static_cast<unsigned>(stufen[s].titel))});
    // For stages with statistics per generator the index counts down with each generator shown:
    // starting at 7, three of them read 7, 6 and 5. Skipped generators use up no index, but an
    // invalid entry does.
    int statIndex = m_nStufenIndex[s];
    for (int i = 0; i < belegungen && i < mf.GetBelegungen(); ++i) {
      int wrz = a != nullptr ? a->GetWaermeerzeuger(i) : mf.GetPlaetze();
      // The structure may name more generators than the result matrix has places; the limit keeps
      // Eintrag inside it.
      if (wrz > mf.GetPlaetze()) wrz = mf.GetPlaetze();
      for (int j = 0; j < wrz; ++j) {
        if (CErgebnis_MF::IstAusgeschlossen(a, s, i, j)) continue;
        const CErgebnisEintrag& e = mf.Stufe[s].Eintrag(i, j);
        if (CErgebnis_MF::GiltNicht(e)) continue;
        HtmlStufeWrz(html, e, i, j, stufen[s].art);
        if (stufen[s].statistikJeWrz) HtmlStatistik(statIndex--, html);
      }
    }
    if (!stufen[s].statistikJeWrz) HtmlStatistik(m_nStufenIndex[s], html);
  }
  if (mf.PPruefen) {
    html += FormatString(13002, {LoadString(10947)});
    // The class follows the unrounded difference, so a value exactly at the limit passes.
    const double d = mf.PWert - mf.PGrenze;
    html +=
        HtmlZeile(LoadString(10216) + plat::Format(" (%d.%d)", mf.ZahlA, mf.ZahlB), 13023, P(d), d >= 0 ? 1 : 0, " Pa");
  }
  HtmlTemperaturMF(html);
  html += "</table>";
}

void CSKopf::HtmlStufeWrz(std::string& html, const CErgebnisEintrag& e, int i, int j, int art) {
  const std::string label = FormatString(10912, {i + 1, j + 1});
  // An entry without a valid result gets a single message row, since its flows and pressures have
  // nothing to show.
  if (!e.Gueltig) {
    html += plat::Format("<tr><td>%s</td><td colspan=\"2\" class=\"NOKINFO\">%s</td></tr>", label.c_str(),
                         LoadString(10914).c_str());
    return;
  }
  const CAufBauE* a = Aufbau();
  const bool ueberdruck = a != nullptr && a->m_Betriebsart.m_nWert != 0;
  // The factor 1000 turns the flow reserve into g/s: 0.0125 against 0.0120 shows 0.5.
  const double dm = e.mtat - e.m;
  html += HtmlZeile(label, 13019, P(dm * 1000), dm >= 0 ? 1 : 0, " g/s");
  // Kind 1 checks against the upper limit PzeMax in both operating modes. The comparison with PB
  // belongs to kind 0 and is dropped under overpressure.
  if (art == 1) {
    const double d = e.PzeMax - e.Pz;
    html += HtmlZeile("", ueberdruck ? 13022 : 13021, P(d), d >= 0 ? 1 : 0, " Pa");
  } else if (!ueberdruck) {
    const double d = e.Pz - e.PB;
    html += HtmlZeile("", 13005, P(d), d >= 0 ? 1 : 0, " Pa");
  }
}

void CSKopf::HtmlTemperaturMF(std::string& html) {
  html += FormatString(13002, {LoadString(10034)});
  const CErgebnis_MF& mf = *m_pErgebnisMF;
  const int zeilen = mf.GetAbschnittAnzahl();
  // Both -999 and exactly 0 stand for a section without a temperature result.
  auto gueltig = [&](int k) {
    const double t = mf.Abschnitte[static_cast<std::size_t>(k)].Tiob;
    return t != -999.0 && t != 0.0;
  };
  auto zeile = [&](int k) {
    const CErgebnisAbschnitt& r = mf.Abschnitte[static_cast<std::size_t>(k)];
    const double d = r.Tiob - r.Tg;
    html += HtmlZeile(FormatString(10503, {k + 1}), 13006, T(d), d >= 0 ? 1 : 0, " °C");
  };
  const CAufBauE* a = Aufbau();
  // In this case only the valid section with the highest index is listed, plus the next valid one
  // below it when m_Aufsatz is set. With indices 0, 1 and 3 valid, the rows are numbered 4 and 2.
  if (a != nullptr && a->IstNassbetrieb() && a->GetLage() == 0) {
    for (int k = zeilen - 1; k >= 0; --k) {
      if (!gueltig(k)) continue;
      zeile(k);
      if (a->m_Aufsatz.m_nWert != 0)
        for (int u = k - 1; u >= 0; --u)
          if (gueltig(u)) {
            zeile(u);
            break;
          }
      break;
    }
  } else {
    for (int k = 0; k < zeilen; ++k)
      if (gueltig(k)) zeile(k);
  }
  // Entry 6 holds the statistics index of the temperature part; if it is still -1, HtmlStatistik
  // writes nothing.
  HtmlStatistik(m_nStufenIndex[6], html);
}

void CSKopf::HtmlStatistik(int index, std::string& html) {
  if (!StatistikAn() || !m_pErgebnisMF) return;
  const auto& st = m_pErgebnisMF->Statistik;
  // A stage index the statistics list does not hold shows nothing.
  if (index < 0 || index >= static_cast<int>(st.size()) || !st[static_cast<std::size_t>(index)]) return;
  const CErgebnisStat& e = *st[static_cast<std::size_t>(index)];
  html += HtmlZeileId(10971, 10972, e.Iterationen, -1, "");
  html += HtmlZeileId(0, 10973, e.DinKorrektur, -1, "");
  html += HtmlZeileId(0, 10974, e.Toleranz, -1, " m");
}
