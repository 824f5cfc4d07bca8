// The chimney top's report lines, print variables and navigator value lines.
//
// The enumerations (value lines, print variables) keep their counters in the chimney top's own
// enumeration state: a caller starts one by handing in a null cursor, and two chimney tops walked in
// turns never disturb each other. The verdict texts are
// not written here; they are derived from the results when those are produced (SetzeUrteile).
#include "calc/chimney_top.h"
#include "calc/document_query.h"
#include "calc/installation_structure.h"
#include "calc/output_line_writer.h"
#include "foundation/helpers.h"
#include "foundation/output_line.h"
#include "foundation/strings.h"
#include "foundation/value_context.h"
#include "platform/text/text.h"

namespace {

// Without a structure the top is treated as working under draught, so signs and labels stay in
// their normal form.
bool Ueberdruck(const CAufBauE* a) { return a != nullptr && a->m_Betriebsart.m_nWert != 0; }

constexpr int kDqFaelle = 0;      // document query 0: the set-value/secondary-air layout of the blocks
constexpr int kDqVergleich = 90;  // document query 90: maximum-draught comparison shown
constexpr int kDqOhneMin = 62;    // document query 62: minimum draught and velocity not shown

}  // namespace

// Appends one group per existing result record. The outer coefficient is a member of the top, not
// of the record, so its text is the same in every group.
void CSKopf::Ausgabe(CObjektArray& liste, int& zeile) {
  ++zeile;
  const CAufBauE* a = Aufbau();
  const bool ueber = Ueberdruck(a);
  CZeilenSchreiber w(liste, zeile, m_nBelegung, m_nPosition);
  auto t = [](unsigned id) { return LoadString(id); };
  w.Zeile(CAusgabeZeile::LEVEL_MODUL, t(10274));
  for (const auto& rp : m_arrErgebnisse) {
    if (!rp) continue;
    const CErgebnis& R = *rp;
    w.Zeile(CAusgabeZeile::LEVEL_GRUPPE, t(10275) + " " + R.Bezeichnung);
    w.Zeile(CAusgabeZeile::LEVEL_LEER);
    w.Texte(t(10276), {m_wAlphaA.GetShortText()}, "W/(m²*K)");
    w.Zahl(t(10277), R.k, "W/(m²*K)");
    w.Zahl("Umgebungslufttemperatur", R.TL, "°C");
    w.Zahl(t(10278), R.Tiob, "°C");
    w.Zahl(t(10279), R.Tg, "°C");
    w.Gruppe(t(10280));
    // Under overpressure the stored pressures change sign together with their label, so a Pz of
    // -20 is listed as 20.
    w.Zahl(t(ueber ? 10282 : 10281), ueber ? -R.Pz : R.Pz, "Pa");
    w.Zahl(t(ueber ? 10284 : 10283), ueber ? -R.Pze : R.Pze, "Pa");
    w.Zahl(t(10003), R.PB, "Pa");
  }
}

void CSKopf::DruckeDaemmung(int& zeile, CObjektArray& liste) {
  // Returning before the counter moves means a top without insulation takes up no line number.
  if (m_wDaemmArt.m_nWert == DAEMM_KEINE) return;
  ++zeile;
  CZeilenSchreiber w(liste, zeile, m_nBelegung, m_nPosition);
  auto t = [](unsigned id) { return LoadString(id); };
  w.Zeile(CAusgabeZeile::LEVEL_WERT, t(10842));
  // A cladding is only named; thickness, resistance and layers are not listed for it.
  if (m_wDaemmArt.m_nWert == DAEMM_VERKLEIDUNG) {
    w.Zeile(CAusgabeZeile::LEVEL_MODUL, t(10843));
    return;
  }
  // Kinds 0 and 3 have already returned, so the second text stands for DAEMM_FREI_KALT.
  w.Texte(t(10350), {t(m_wDaemmArt.m_nWert == DAEMM_FREI ? 10351 : 10352)}, {}, CAusgabeZeile::LEVEL_MODUL);
  w.Texte(t(10353), {m_wDaemmDicke.GetText()}, m_wDaemmDicke.GetEinheitName());
  w.Texte(t(10354), {m_wAnrechenbar.GetText()}, m_wAnrechenbar.GetEinheitName());
  if (m_bSchichten != 1) return;
  // The heading takes its thickness unit from the first layer and applies it to every row, so the
  // layer list must not be empty here.
  w.Texte(t(10176), {t(10177), t(10178), t(10355) + " [" + m_Wdw.m_Schichten[0].m_Dicke.GetEinheitName() + "]"});
  for (auto& s : m_Wdw.m_Schichten) {
    // Layers without a positive thickness are left out; written this way, the test also drops a
    // NaN.
    if (!(s.m_Dicke.m_dWert > 0)) continue;
    // Each row fills only one of the first two columns, Wlz or Wdw, depending on which one the
    // layer is flagged as given by. The empty string keeps the thickness in the third column.
    if (s.m_bWlzGegeben)
      w.Texte(s.m_Bezeichnung.m_strWert, {s.m_Wlz.GetText(), std::string(), s.m_Dicke.GetText()});
    else
      w.Texte(s.m_Bezeichnung.m_strWert, {std::string(), s.m_Wdw.GetText(), s.m_Dicke.GetText()});
  }
}

// Hands out one variable per call. A null cursor restarts the walk; after that the position comes
// from the member counter, not from the value behind the cursor. Once the names run out the result
// is 0, with both strings left as they were.
int CSKopf::DefiniereDruckvariablen(int*& cursor, std::string& inhalt, std::string& name) {
  if (cursor == nullptr) {
    cursor = &m_Aufzaehlung.variable;
    m_Aufzaehlung.variable = 0;
    // Both record indices are fixed at the start, so every variable of one walk reads the same
    // pair of records. Without a main result the first record is tried.
    const int h = GetHauptErgebnisIndex();
    m_Aufzaehlung.haupt = h < 0 ? 0 : h;
    const int p = SucheTeillastErgebnis(1);
    // The search returns 99 for no part-load record and otherwise a coded position that is turned
    // back into an index: 9 gives 0, 19 gives 1.
    m_Aufzaehlung.teillast = p == 99 ? -1 : (p + 1) / 10 - 1;
  }
  // The position in this table is the number the switches below work with: 0 to 9 are values of
  // the main record, 10 to 16 repeat 0 to 6 for part load, 17 to 21 are verdict texts. A name
  // inserted in between shifts the cases and ranges after it.
  static const char* const kNamen[] = {"Pz",    "Pze",     "Tiob",  "Tob",      "Tg",       "Wm",     "Wo",    "Pzmin",
                                       "HzuD",  "HzuDmax", "Pz_tl", "Pze_tl",   "Tiob_tl",  "Tob_tl", "Tg_tl", "Wm_tl",
                                       "Wo_tl", "Fkt_p",   "Fkt_t", "Fkt_pmin", "Fkt_hzud", "Fkt_w"};
  const int c = m_Aufzaehlung.variable;
  if (c < 0 || c >= static_cast<int>(std::size(kNamen))) return 0;
  inhalt.clear();
  name = kNamen[c];
  // The counter moves before the value is looked up, so the early returns below cannot hold the
  // walk on the same variable.
  ++m_Aufzaehlung.variable;
  auto gibt = [&](int i) -> const CErgebnis* {
    return i >= 0 && i < GetErgebnisAnzahl() ? m_arrErgebnisse[static_cast<std::size_t>(i)].get() : nullptr;
  };
  const CErgebnis* haupt = gibt(m_Aufzaehlung.haupt);
  const CErgebnis* teil = gibt(m_Aufzaehlung.teillast);
  // Without a part-load record the part-load variables repeat the main record's values.
  const CErgebnis* r = c >= 10 && c <= 16 && teil != nullptr ? teil : haupt;
  const double vz = Ueberdruck(Aufbau()) ? -1.0 : 1.0;
  double zahl = 0.0;
  // Folds the part-load numbers onto the main ones, so 12 (Tiob_tl) uses case 2 (Tiob).
  const int k = c >= 10 && c <= 16 ? c - 10 : c;
  if (c < 17) {
    // The name is set but the content stays empty; returning 1 lets the walk go on to the next
    // variable.
    if (r == nullptr) return 1;
    switch (k) {
      case 0: zahl = RoundTo(vz * r->Pz, 100); break;
      case 1: zahl = RoundTo(vz * r->Pze, 100); break;
      case 2: zahl = RoundTo(r->Tiob, 10); break;
      case 3: zahl = RoundTo(r->Tob, 10); break;
      case 4: zahl = RoundTo(r->Tg, 10); break;
      case 5: zahl = RoundTo(r->Wm, 100); break;
      case 6: zahl = RoundTo(r->Wo, 100); break;
      case 7: zahl = RoundTo(r->Pzmin, 100); break;
      case 8: zahl = RoundTo(r->HzuD, 10); break;
      case 9: zahl = RoundTo(r->HzuDmax, 10); break;
      default: break;
    }
    inhalt = KurzText(zahl);
    return 1;
  }
  if (haupt == nullptr) return 1;
  // Joins the main text and, if there is a part-load record, that record's text behind a tab and a
  // slash.
  auto mitTeil = [&](const std::string& h, const std::string CErgebnis::*feld) {
    inhalt = h;
    if (teil != nullptr) inhalt += "\t/ " + teil->*feld;
  };
  switch (c) {
    // The main half is chosen afresh from the pressure condition, while the part-load half uses
    // the stored text.
    case 17: mitTeil(LoadString(haupt->IstDruckErfuellt() ? 252 : 253), &CErgebnis::TextDruck); break;
    case 18: mitTeil(haupt->TextTemp, &CErgebnis::TextTemp); break;
    case 19: mitTeil(haupt->TextPzmin, &CErgebnis::TextPzmin); break;
    case 20: mitTeil(haupt->TextHzuD, &CErgebnis::TextHzuD); break;
    case 21: mitTeil(haupt->TextW, &CErgebnis::TextW); break;
    default: break;
  }
  return 1;
}

int CSKopf::GetWerteZeile(int*& cursor, std::string& label, std::string& wert, std::string& einheit, int index,
                          int skip) {
  if (skip) return 0;
  if (Dokument().IstMehrfach()) return GetWerteZeileMehrfach(cursor, label, wert, einheit, index);
  int& c = m_Aufzaehlung.zeile;
  if (cursor == nullptr) {
    cursor = &m_Aufzaehlung.zeile;
    c = -1;
  } else if (*cursor == -1) {
    cursor = &m_Aufzaehlung.zeile;
    c = 99;
  }
  if (m_nEingabeStatus != 1 || !GetBerechnet()) return 0;
  int f = index;
  // The label is input as well as output: a plus sign asks for the main result. It has to be read
  // before the strings are cleared below.
  if (label == "+") {
    f = GetHauptErgebnisIndex();
    c = 10 * f + 10;
  }
  const CAufBauE* a = Aufbau();
  const bool ueber = Ueberdruck(a);
  label.clear();
  wert.clear();
  einheit.clear();
  auto setze = [&](const std::string& l, double w, const char* fmt, const char* e) {
    label = l;
    wert = plat::Format(fmt, w);
    einheit = e;
  };
  // The loop repeats only to skip a block without a record; any other line leaves it through the
  // break at its end.
  for (int schutz = 0; schutz < 200; ++schutz) {
    const int o = c + 1;
    c = o;
    if (o < 100) {
      const int b = o / 10;
      std::string titel;
      int code = -1;
      // In this layout block 0 takes code 9 and block 1 code 10, falling back to 1 and 2. Blocks 2
      // and 3 get no code, so they add nothing.
      if (QueryDocumentFact(kDqFaelle) != 0 && (a == nullptr || a->m_Nebenluft.m_nWert == 0)) {
        if (b == 0) code = SucheErgebnis(9) >= 0 ? 9 : 1;
        if (b == 1) {
          code = SucheErgebnis(10) >= 0 ? 10 : 2;
          titel = LoadString(10299);
        }
      } else {
        // Code 65 is full load with the fan bit (1 + 0x40), used when there is no plain full-load
        // record.
        if (b == 0) code = SucheErgebnis(1) >= 0 ? 1 : 65;
        if (b == 1) {
          code = 2;
          titel = LoadString(10299);
        }
        if (b == 2) {
          code = 9;
          titel = LoadString(10298) + LoadString(10300);
        }
        if (b == 3) {
          code = 10;
          titel = LoadString(10299) + LoadString(10300);
        }
      }
      const int fi = code >= 0 ? SucheErgebnis(code) : -1;
      if (fi < 0) {
        // A block without its record adds no line: the walk goes on with the next block (the
        // same place its closing line 6 leads to).
        if (b >= 3) return 0;
        c = 10 * b + 9;
        continue;
      }
      const CErgebnis& R = GetErgebnis(fi);
      // The block title travels behind an at sign in the label; block 0 has none.
      const std::string nach = b > 0 ? "@" + titel : std::string();
      switch (o % 10) {
        case 0:
          setze(LoadString(ueber ? 10291 : 10290) + nach, RoundTo(R.Pz, 100) - RoundTo(R.Pze, 100), "%.2f", "Pa");
          break;
        case 1:
          if (!ueber && (a == nullptr || a->m_WrzArt.m_nWert != 2)) {
            double d = RoundTo(R.Pz, 100) - RoundTo(R.PB, 100);
            // In this case Pfv2 adds to the required pressure: Pz 12, PB 4 and Pfv2 3 leave 5
            // instead of 8.
            if (R.VerbFall == 2) d = RoundTo(R.Pz, 100) - (RoundTo(R.Pfv2, 100) + RoundTo(R.PB, 100));
            setze(LoadString(R.VerbFall == 2 ? 10297 : 10296), d, "%.2f", "Pa");
          }
          break;
        case 2:
          if (QueryDocumentFact(kDqVergleich) != 0)
            setze(LoadString(ueber ? 10949 : 10948) + nach, RoundTo(R.Pzem, 100) - RoundTo(R.Pzm, 100), "%.2f", "Pa");
          break;
        case 3: setze(LoadString(10292), RoundTo(R.Tiob, 10) - RoundTo(R.Tg, 10), "%.2f", "°C"); break;
        case 4:
          if (R.Tirb != 9999.0) setze(LoadString(10730), RoundTo(R.Tirb, 10) - RoundTo(R.Tg, 10), "%.2f", "°C");
          break;
        case 5: break;
        case 6:
          if (o == 36) return 0;
          c = o + 3;
          break;
        default: break;
      }
    } else {
      // Checked up front because GetErgebnis throws outside the list, and a slot inside it may be
      // empty.
      if (f < 0 || f >= GetErgebnisAnzahl() || !m_arrErgebnisse[static_cast<std::size_t>(f)]) return 0;
      const CErgebnis& R = GetErgebnis(f);
      const CGrunddaten* g = a != nullptr ? &a->GetGrunddaten() : nullptr;
      switch (o) {
        case 100: setze(LoadString(10302), RoundTo(R.Tiob, 10), "%.2f", "°C"); break;
        case 101: setze(LoadString(10303), RoundTo(R.Tob, 10), "%.2f", "°C"); break;
        case 102: setze(LoadString(10304), RoundTo(R.Tg, 10), "%.2f", "°C"); break;
        case 103: setze(LoadString(ueber ? 10306 : 10305), ueber ? -R.Pz : R.Pz, "%.2f", "Pa"); break;
        case 104: setze(LoadString(ueber ? 10308 : 10307), ueber ? -R.Pze : R.Pze, "%.2f", "Pa"); break;
        case 105: setze(LoadString(10311), R.PB, "%.2f", "Pa"); break;
        case 106:
          if (QueryDocumentFact(kDqOhneMin) == 0 && !ueber) setze(LoadString(10309), R.Pzmin, "%.2f", "Pa");
          break;
        case 107:
          if (QueryDocumentFact(kDqOhneMin) == 0) setze(LoadString(10310), R.wmin, "%.2f", "m/s");
          break;
        case 108: setze(LoadString(10673), g != nullptr ? g->GetLuftdruck() : 0.0, "%.2f", "Pa"); break;
        case 109: setze(LoadString(10674), g != nullptr ? g->GetLuftdichte() : 0.0, "%.2f", "kg/m³"); break;
        default: return 0;
      }
    }
    break;
  }
  // The decimal separator is exchanged in one place for every line, after formatting.
  wert = MitDezimaltrenner(wert);
  return 1;
}

// Lines of a multiple occupancy carry their whole text in the label. The value stays empty, and a
// minus sign in the unit marks a negative or failed result. The kinds of `index` share the
// counters i and j, so each walk must begin with a null cursor.
int CSKopf::GetWerteZeileMehrfach(int*& cursor, std::string& label, std::string& wert, std::string& einheit,
                                  int index) {
  if (cursor == nullptr) {
    cursor = &m_Aufzaehlung.belegung;
    m_Aufzaehlung.belegung = 0;
    m_Aufzaehlung.position = 0;
  }
  if (!GetBerechnet() || !m_pErgebnisMF) return 0;
  const CErgebnis_MF& mf = *m_pErgebnisMF;
  const CAufBauE* a = Aufbau();
  const bool ueber = Ueberdruck(a);
  label.clear();
  wert.clear();
  einheit.clear();
  int& i = m_Aufzaehlung.belegung;
  int& j = m_Aufzaehlung.position;
  // Structure and result matrix may differ in size; the smaller one limits the walk so that
  // Eintrag is not asked for a place outside.
  const int belegungen = std::min(a != nullptr ? a->GetBelegungen() : mf.GetBelegungen(), mf.GetBelegungen());
  auto wrzIn = [&](int b) {
    const int n = a != nullptr ? a->GetWaermeerzeuger(b) : mf.GetPlaetze();
    return std::min(n, mf.GetPlaetze());
  };
  // Steps to the next generator and, after the last one of an occupancy, to the first of the next.
  auto weiter = [&]() {
    if (++j >= wrzIn(i)) {
      j = 0;
      ++i;
    }
  };
  auto wrzLabel = [&](double v) { return FormatString(10312, {i + 1, j + 1, v}); };
  if ((index >= 0 && index <= 3) || (index >= 12 && index <= 15)) {
    // Indices 0 to 3 give the flow reserve and 12 to 15 the pressure reserve of the same four
    // stages, so 14 reads stage 2.
    const int s = index % 4 == index ? index : index - 12;
    if (i >= belegungen || wrzIn(i) <= 0) return 0;
    // Stages 1 and 3 both depend on stage index 1; if it was never set, the walk ends at once.
    if ((s == 1 || s == 3) && m_nStufenIndex[1] < 0) return 0;
    if (s == 2 && m_nStufenIndex[2] < 0) return 0;
    const CErgebnisEintrag& e = mf.Stufe[s].Eintrag(i, j);
    if (index <= 3) {
      // A flow of -1 in stage 3 gives an empty line, but the walk still moves on to the next
      // generator.
      if (!(s == 3 && e.m == -1)) {
        if (e.Gueltig) {
          const double d = (e.mtat - e.m) * 1000;
          label = wrzLabel(d);
          if (d < 0) einheit = "-";
        } else {
          // Keeps the first six characters of the formatted label and puts a star in place of the
          // value, so it depends on the layout of text 10312.
          label = wrzLabel(0).substr(0, 6) + "   *  ";
          einheit = "-";
        }
      }
    } else if (!ueber) {
      if (e.Gueltig) {
        const double d = e.Pz - e.PB;
        label = wrzLabel(d);
        if (d < 0) einheit = "-";
      } else {
        label = wrzLabel(0).substr(0, 6) + "   *  ";
        einheit = "-";
      }
    }
    weiter();
    return 1;
  }
  const int zeilen = mf.GetAbschnittAnzahl();
  auto zeilenLabel = [&](int k, double v) { return FormatString(10313, {k + 1, v}); };
  switch (index) {
    case 5: {
      if (i >= zeilen) return 0;
      // Outside wet operation each call handles one section, and one without a temperature gives
      // an empty line. In wet operation a single line stands for the whole chimney.
      const bool einzeln = a == nullptr || !a->IstNassbetrieb();
      if (einzeln) {
        const CErgebnisAbschnitt& r = mf.Abschnitte[static_cast<std::size_t>(i)];
        if (r.Tiob != -999.0 && r.Tiob != 0.0) {
          const double d = r.Tiob - r.Tg;
          label = zeilenLabel(i, d);
          if (d < 0) einheit = "-";
        }
        ++i;
      } else {
        int letzte = -1;
        for (int k = 0; k < zeilen; ++k) {
          const double t = mf.Abschnitte[static_cast<std::size_t>(k)].Tiob;
          // The search stops at the first section without a temperature: with 0, 1 and 3 filled it
          // reports section 1, not 3.
          if (t == -999.0 || t == 0.0) break;
          letzte = k;
        }
        if (letzte >= 0) {
          const CErgebnisAbschnitt& r = mf.Abschnitte[static_cast<std::size_t>(letzte)];
          const double d = r.Tiob - r.Tg;
          label = zeilenLabel(letzte, d);
          if (d < 0) einheit = "-";
        }
        // Moving the counter to the end makes the next call return 0.
        i = zeilen;
      }
      return 1;
    }
    case 6: {
      if (i >= zeilen) return 0;
      const CErgebnisAbschnitt& r = mf.Abschnitte[static_cast<std::size_t>(i)];
      // The first section with WertB equal to 0 ends this walk, even if later ones hold a value.
      if (r.WertB == 0) return 0;
      const double d = r.WertB - r.GrenzeB;
      label = zeilenLabel(i, d);
      if (d < 0) einheit = "-";
      ++i;
      return 1;
    }
    case 7: {
      // There is only one such line; the counter serves as a mark that it has been delivered.
      if (i != 0) return 0;
      const double d = mf.SWert - mf.SGrenze;
      label = FormatString(10314, {d});
      if (d < 0) einheit = "-";
      ++i;
      return 1;
    }
    default: return 0;
  }
}
