// The document's optimisation commands: the cross-section series ("&Querschnitt optimieren") and
// the diagnosis of a failed calculation with its measure options.
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "calc/heat_exchanger.h"
#include "document/calc_document.h"
#include "document/run_progress.h"
#include "foundation/strings.h"
#include "foundation/ui_hooks.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace {

// Fills an info text that carries one integer and one floating conversion. The text is table
// data, so it never reaches printf: only the first integer and the first floating conversion
// are replaced, every other "%" stays as it stands.
std::string FuelleInfo(const std::string& muster, int nummer, double wert) {
  // For example, "Section %d: %.1f K" with 2 and -3.5 becomes "Section 2: -3.5 K".
  std::string aus;
  bool intFertig = false, dblFertig = false;
  for (std::size_t i = 0; i < muster.size(); ++i) {
    if (muster[i] != '%') {
      aus += muster[i];
      continue;
    }
    // Steps over flags, width and precision to the conversion letter; one "l" is skipped as well,
    // so "%ld" and "%lf" are recognised.
    std::size_t j = i + 1;
    while (j < muster.size() && (std::isdigit(static_cast<unsigned char>(muster[j])) || muster[j] == '.' ||
                                 muster[j] == '-' || muster[j] == '+' || muster[j] == ' '))
      ++j;
    if (j < muster.size() && muster[j] == 'l') ++j;
    // A "%" whose conversion letter is missing at the end of the text is copied as it stands.
    if (j >= muster.size()) {
      aus += muster.substr(i);
      break;
    }
    const char c = muster[j];
    const std::string spez = muster.substr(i, j - i + 1);
    if ((c == 'd' || c == 'i') && !intFertig) {
      aus += plat::Format("%d", nummer);
      intFertig = true;
    } else if ((c == 'f' || c == 'g' || c == 'e') && !dblFertig) {
      const std::size_t punkt = spez.find('.');
      // Without a precision six decimals apply, as in printf. "%.1f" gives 1, while a precision
      // above 10 such as "%.12f" falls back to 2.
      const int stellen = punkt != std::string::npos ? std::atoi(spez.c_str() + punkt + 1) : 6;
      aus += plat::FormatFixed(wert, stellen < 0 || stellen > 10 ? 2 : stellen);
      dblFertig = true;
    } else if (c == '%') {
      aus += '%';
    } else {
      aus += spez;
    }
    // Continues behind the conversion letter, since the loop adds one more.
    i = j;
  }
  return aus;
}

// A firing value the restrictive proposal had to cap (its state word 1): the appliance lies
// outside what the standard's relations cover.
bool HatEinschraenkungsMarke(const CWaerme& w) {
  // The CO2 value counts only while m_O2Flag is 0.
  return w.m_EtaVL.m_nStatus == 1 || (w.m_O2Flag == 0 && w.m_CO2VL.m_nStatus == 1) || w.m_PwVL.m_nStatus == 1;
}

// A rectangular section whose sides differ by more than 1.5 : 1, which the restrictive presets
// do not admit.
bool HatEinschraenkungsMarke(const CRohr& r) {
  if (r.m_QForm.m_nWert != QFORM_RECHTECK) return false;
  const double a = r.m_a.m_dWert, b = r.m_b.m_dWert;
  // Written as a negated comparison so that NaN is turned away along with zero and negative sides
  // before the division.
  if (!(a > 0.0) || !(b > 0.0)) return false;
  // Both quotients are tested because either side may be the longer one: 0.75 by 0.5 is exactly
  // 1.5 and passes, 0.5 by 0.25 is marked.
  return a / b > 1.5 || b / a > 1.5;
}

}  // namespace

// Only prepares the series: it closes the input page, asks about uneven cross-sections, records
// the starting cross-section and sets the flags that OnBerechnung finds when it starts. Declining
// the question returns before any of these members change.
void CZenthorDoc::OnQuerschnittOptimieren() {
  if (m_bImLauf) return;
  if (const auto& f = GetBerechnungsOberflaeche().schliesseEingabeSeite) f(*this);
  const bool hoseImSchorn = m_AufBau.m_Hosenstueck.m_nWert == 2;
  const bool hoseImVerb = m_AufBau.m_Hosenstueck.m_nWert == 1;
  std::vector<const CRohr*> abschnitte;
  if (m_AufBau.m_Betriebsart.m_nWert != 0 && !IsMehrfach() && !hoseImSchorn)
    for (int i = hoseImVerb ? 1 : 0; i < m_arrVerb.GetSize(); ++i) abschnitte.push_back(m_arrVerb[i]);
  for (int i = hoseImSchorn ? 1 : 0; i < m_arrSchorn.GetSize(); ++i) abschnitte.push_back(m_arrSchorn[i]);
  // Comparing neighbours is enough, as sections that are not all alike must differ at some
  // neighbouring pair. The break keeps it to one question.
  for (std::size_t i = 1; i < abschnitte.size(); ++i) {
    const CRohr* a = abschnitte[i - 1];
    const CRohr* b = abschnitte[i];
    if (a->m_QForm.m_nWert != b->m_QForm.m_nWert || a->m_Dh.m_dWert != b->m_Dh.m_dWert) {
      if (!FrageBenutzer(LoadString(10375), MB_YESNO | MB_ICONINFORMATION)) return;
      break;
    }
  }
  const int start = (hoseImSchorn && m_AufBau.m_HosenMarker.m_nWert != 1) ? 1 : 0;
  if (start < m_arrSchorn.GetSize()) {
    const CSchorn* s = m_arrSchorn[start];
    m_nStartForm = s->m_QForm.m_nWert;
    m_dStartDurchmesser = s->m_Dh.m_dWert;
    m_dStartSeite1 = s->m_a.m_dWert;
    m_dStartSeite2 = s->m_b.m_dWert;
  }
  m_bKopieNachBerechnung = 0;
  m_bQuerschnittReihe = 1;
  m_bBerechnet = 0;
  OnBerechnung();
}

// Fills m_OptiDok with pointers into this document, not copies, so measures act on the live
// modules. It must be complete before OptimizeSingle or OptimizeMulti hands it to the analysis.
std::string CZenthorDoc::RunOptimization() {
  m_OptiDok = COptiDokument();
  m_OptiDok.aufbau = &m_AufBau;
  m_OptiDok.kopf = &m_SKopf;
  m_OptiDok.raum = &m_AufRaum;
  m_OptiDok.sauger = &m_Sauger;
  m_OptiDok.nebenluft = &m_NebenLuft;
  // The lists hold plain module pointers, so they are rebuilt after each structural change. The
  // callbacks below keep their own copy of this lambda because they outlive this call.
  auto ansichtErneuern = [this] {
    m_OptiDok.waerme.clear();
    m_OptiDok.verb.clear();
    m_OptiDok.schorn.clear();
    for (int i = 0; i < m_arrWaerme.GetSize(); ++i) m_OptiDok.waerme.push_back(m_arrWaerme[i]);
    for (int i = 0; i < m_arrVerb.GetSize(); ++i) m_OptiDok.verb.push_back(m_arrVerb[i]);
    for (int i = 0; i < m_arrSchorn.GetSize(); ++i) m_OptiDok.schorn.push_back(m_arrSchorn[i]);
  };
  ansichtErneuern();
  // Measures that change the structure rebuild the chain; the building keeps the existing modules
  // in front and appends new ones, as the measures expect.
  m_OptiDok.strukturNeuBauen = [this, ansichtErneuern] {
    BuildStructure();
    ansichtErneuern();
  };
  m_OptiDok.schornSanierung = [this, ansichtErneuern] {
    ConvertSchornSanierung(1, 0);
    ansichtErneuern();
  };
  return IsMehrfach() ? OptimizeMulti() : OptimizeSingle();
}

// Collects the findings as text and leaves the analysis itself in m_pOptiE. The flags druck, temp,
// zug and flags let each finding appear once, however many results show it.
std::string CZenthorDoc::OptimizeSingle() {
  std::string text;
  const int oben = m_AufBau.m_AbsSchorn.m_nWert + (m_AufBau.m_Aufsatz.m_nWert != 0 ? 1 : 0);
  const bool betriebsweise = m_AufBau.m_Betriebsart.m_nWert != 0;
  const bool nebenluft = m_AufBau.m_Nebenluft.m_nWert != 0;
  // All bits set means that every result is judged. With m_Nebenluft set and at least one result
  // carrying 8 in Modus, only results with that bit count; if none carries it, all are judged and
  // text 25 is added.
  int maske = ~0;
  bool nebenluftPass = false;
  if (nebenluft)
    for (int e = m_SKopf.GetErgebnisAnzahl() - 1; e >= 0; --e)
      if (m_SKopf.GetErgebnis(e).Modus & 8) {
        maske = 8;
        nebenluftPass = true;
        break;
      }
  auto alleGueltig = [](const auto& arr) {
    for (int i = 0; i < arr.GetSize(); ++i)
      if (!arr[i]->IstGueltigerQuerschnitt()) return false;
    return true;
  };
  if (m_arrVerb.GetSize() > 0 && !alleGueltig(m_arrVerb)) text += GetInfoText(14);
  bool ungueltig = false;
  if (m_arrSchorn.GetSize() > 0 && !alleGueltig(m_arrSchorn)) {
    text += GetInfoText(15);
    ungueltig = true;
  }
  bool druck = false, temp = false, zug = false, flags = false;
  const bool restriktiv = GetEinschraenkung() == 1;
  // The structure's old arrangement value (control 1006) selects the condensate wording.
  const int infoAbstand = m_AufBau.m_Anordnung.m_nWert != 0 ? 12 : 11;
  for (int e = m_SKopf.GetErgebnisAnzahl() - 1; e >= 0; --e) {
    const CErgebnis& r = m_SKopf.GetErgebnis(e);
    if ((r.Modus & maske) == 0 && maske != ~0) continue;
    if (!r.Bedingung[0] && !druck) {
      text += GetInfoText(betriebsweise ? 6 : 1);
      druck = true;
    }
    if (!r.Bedingung[1] && !temp) {
      text += GetInfoText(betriebsweise ? 13 : 2);
      temp = true;
    }
    if (!r.Bedingung[6] && !zug) {
      text += GetInfoText(8);
      zug = true;
    }
    // Reports the first section colder than r.Tg, then clears ungueltig so that no further result
    // repeats it. At index 1 with t 42.5 and Tg 47.0 the text receives 2 and -4.5.
    if (oben > 0 && ungueltig) {
      for (int i = 0; i < m_arrSchorn.GetSize(); ++i) {
        // A section without a record for this state answers -1, which is no wall temperature.
        if (m_arrSchorn[i]->GetRecord(true, e) == nullptr) continue;
        const double t = m_arrSchorn[i]->GetZustandsGroesse(e);
        if (t < r.Tg) {
          text += FuelleInfo(GetInfoText(infoAbstand), i + 1, t - r.Tg);
          ungueltig = false;
          break;
        }
      }
    }
    if (restriktiv && !flags) {
      bool gesetzt = false;
      for (int i = 0; i <= oben && i < m_arrSchorn.GetSize(); ++i)
        gesetzt = gesetzt || m_arrSchorn[i]->GetZustandsFlag(e, true) || m_arrSchorn[i]->GetZustandsFlag(e, false);
      for (int i = 0; i < m_arrVerb.GetSize(); ++i)
        gesetzt = gesetzt || m_arrVerb[i]->GetZustandsFlag(e, true) || m_arrVerb[i]->GetZustandsFlag(e, false);
      if (gesetzt) {
        text += GetInfoText(9);
        flags = true;
      }
    }
  }
  if (restriktiv) {
    bool verbMarke = false, schornMarke = false;
    // A mark on the first appliance settles the matter; the pipe sections are examined only
    // without one.
    if (m_arrWaerme.GetSize() > 0 && HatEinschraenkungsMarke(*m_arrWaerme[0])) {
      text += GetInfoText(10);
    } else {
      for (int i = 0; i < m_arrVerb.GetSize(); ++i) verbMarke = verbMarke || HatEinschraenkungsMarke(*m_arrVerb[i]);
      for (int i = 0; i < m_arrSchorn.GetSize(); ++i)
        schornMarke = schornMarke || HatEinschraenkungsMarke(*m_arrSchorn[i]);
      if (verbMarke) text += GetInfoText(10);
      if (schornMarke) text += GetInfoText(10);
    }
  }
  if (nebenluft && !nebenluftPass) text += GetInfoText(25);
  if (m_AufBau.m_WTauscher.m_nWert != 0 && m_pWTauscher &&
      (m_pWTauscher->m_bWarnungVoll != 0 || m_pWTauscher->m_bWarnungTeil != 0))
    text += GetInfoText(26);
  m_pOptiE = std::make_unique<COpti_E>();
  m_pOptiE->Analysiere(&m_OptiDok);
  return text;
}

// Counterpart for multiple occupancy: findings come from the appliances and the overall result,
// and the analysis stays in m_pOptiM.
std::string CZenthorDoc::OptimizeMulti() {
  std::string text;
  if (plat::GetProfileInt("WRZ", "PwuModus", 0) == 0)
    for (int i = 0; i < m_arrWaerme.GetSize(); ++i)
      if (!m_arrWaerme[i]->IsUnterdruck()) {
        text += GetInfoText(24);
        break;
      }
  // Without a stored overall result these checks are skipped, but the analysis below still runs.
  if (m_SKopf.m_pErgebnisMF) {
    const CErgebnis_MF& e = *m_SKopf.m_pErgebnisMF;
    // Each failed check adds its finding; none replaces what was found before.
    if (!e.IstErfuelltNach(0)) text += GetInfoText(16);
    if (!e.IstErfuelltNach(2)) text += GetInfoText(17);
    if (!e.IstErfuelltNach(4)) text += GetInfoText(18);
    if (!e.IstErfuelltNach(9)) text += GetInfoText(19);
    if (!e.Text.empty()) text += e.Text;
  }
  m_pOptiM = std::make_unique<COpti_M>();
  m_pOptiM->Analysiere(&m_OptiDok);
  return text;
}
