// The calculate command and the single-occupancy run: one pass over the module chain per
// operating state, each pass iterated until both iteration values settle, and the cross-section
// series that repeats the whole sequence once per standard cross-section.
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>

#include "calc/calc_exception.h"
#include "calc/calc_failure.h"
#include "calc/document_query.h"
#include "calc/heat_exchanger.h"
#include "calc/iteration_step.h"
#include "calc/wall_resistance.h"
#include "document/calc_document.h"
#include "document/commands.h"
#include "document/run_progress.h"
#include "foundation/helpers.h"
#include "foundation/strings.h"
#include "foundation/ui_hooks.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace {

const CBerechnungsOberflaeche& Ui() { return GetBerechnungsOberflaeche(); }
void Post(CZenthorDoc& doc, int befehl) {
  if (Ui().postBefehl) Ui().postBefehl(doc, befehl);
}
void Aktualisiere(CZenthorDoc& doc, int hint) {
  if (Ui().aktualisiereAnsichten) Ui().aktualisiereAnsichten(doc, hint);
}

// Limits of one single-occupancy pass.
constexpr int MAX_PASSES = 250;
constexpr int DIN_AUS_AB = 175;

// The chimney top's part in the open air: a chimney without length ends inside, and a top
// attachment takes the place of the top's own outdoor part. Without it, the top's page has nothing
// to ask for.
bool KopfAussenteilAn(const CZenthorDoc& doc, double laenge) {
  return doc.m_arrSchorn.GetSize() > 0 && laenge > 0.0 && doc.m_AufBau.m_Aufsatz.m_nWert == 0;
}

// The fuel tests of a heat generator read its working fuel index, which the calculation and the
// input page keep in step with the entered fuel; a module filled otherwise (an import, a file)
// gets it here before anything asks.
void FolgeBrennstoffEingabe(CZenthorDoc& doc) {
  for (int i = 0; i < doc.m_arrWaerme.GetSize(); ++i)
    doc.m_arrWaerme[i]->m_nBrennstoff = doc.m_arrWaerme[i]->m_Brennstoff.m_nWert;
}

// Waits the cursor for the time of a run, also when the run leaves through an exception.
class WarteCursor {
 public:
  WarteCursor() {
    if (Ui().warteCursor) Ui().warteCursor(true);
  }
  ~WarteCursor() {
    if (Ui().warteCursor) Ui().warteCursor(false);
  }
  WarteCursor(const WarteCursor&) = delete;
  WarteCursor& operator=(const WarteCursor&) = delete;
};

}  // namespace

// An older file saved calculated opens uncalculated; the calculate command recalculates it.
// Registered with the loading once, as soon as the calculation run is part of the program.
namespace {
[[maybe_unused]] const bool g_bNeuberechnungRegistriert = (CZenthorDoc::RegistriereNeuberechnung(), true);
}  // namespace

namespace {
bool g_bAutomatikLauf = false;
}  // namespace

void CZenthorDoc::SetAutomatikLauf(bool an) { g_bAutomatikLauf = an; }
bool CZenthorDoc::IstAutomatikLauf() { return g_bAutomatikLauf; }

void CZenthorDoc::SetAbbruch(int code) { m_nAbbruch = code; }

void CZenthorDoc::RegistriereNeuberechnung() {
  static const bool einmal = [] {
    // An older file saved calculated opens uncalculated; the program recalculates it.
    SetNeuberechnungNachLaden([](CZenthorDoc& doc) { doc.OnBerechnung(); });
    return true;
  }();
  (void)einmal;
}

void CZenthorDoc::SetzeKopfZugriff() {
  CSKopf::Dokumentzugriff z;
  const int nv = m_arrVerb.GetSize();
  z.ersterWaermeerzeuger = m_arrWaerme.GetSize() > 0 ? m_arrWaerme[0] : nullptr;
  z.ersterVerb = nv > 0 ? m_arrVerb[0] : nullptr;
  z.zweiterVerb = nv > 1 ? m_arrVerb[1] : nullptr;
  z.letzterVerb = nv > 0 ? m_arrVerb[nv - 1] : nullptr;
  z.ersterSchorn = m_arrSchorn.GetSize() > 0 ? m_arrSchorn[0] : nullptr;
  z.sauger = &m_Sauger;
  z.minSchornWert = [this](int n) { return GetMinSchornWert(n); };
  m_SKopf.SetzeDokumentzugriff(z);
  m_SKopf.m_pAufBau = &m_AufBau;
  m_SKopf.m_pAufRaum = &m_AufRaum;
  m_SKopf.m_pDoc = this;
  if (m_pWurzel == nullptr && (m_SKopf.m_pVorgaenger != nullptr || m_SKopf.m_pNebenEingang != nullptr))
    m_pWurzel = &m_SKopf;
}

void CZenthorDoc::MeldeBenutzer(const std::string& text, unsigned type) const {
  if (m_meldung)
    m_meldung(text, type);
  else
    CDokumentAbfrage::MeldeBenutzer(text, type);
}

bool CZenthorDoc::FrageBenutzer(const std::string& text, unsigned type) const {
  return m_frage ? m_frage(text, type) : CDokumentAbfrage::FrageBenutzer(text, type);
}

void CZenthorDoc::OnBerechnung() {
  if (m_bImLauf) return;
  // Marks the run for its whole length, also when it ends by an exception.
  struct Lauf {
    explicit Lauf(bool& imLauf) : m_imLauf(imLauf) { m_imLauf = true; }
    ~Lauf() { m_imLauf = false; }
    Lauf(const Lauf&) = delete;
    Lauf& operator=(const Lauf&) = delete;
    bool& m_imLauf;
  } lauf(m_bImLauf);
  if (Ui().schliesseEingabeSeite) Ui().schliesseEingabeSeite(*this);
  if (m_bBerechnet) return;
  // The crash copy holds the input as it was before the run; failing to write it never stops
  // the calculation, and the user hears of it once (not at every run).
  try {
    SchreibeCrashKopie();
  } catch (const std::exception& e) {
    if (!m_bCrashFehlerGemeldet) {
      m_bCrashFehlerGemeldet = true;
      MeldeBenutzer(std::string("Die Sicherungskopie der Eingaben konnte nicht geschrieben werden: ") + e.what(),
                    MB_OK | MB_ICONEXCLAMATION);
    }
  }
  // A document whose chain was never linked (a new one, or one whose structure changed) is built
  // from its structure record first.
  if (m_pWurzel == nullptr) BuildStructure();
  if (!CheckInputComplete()) return;
  if (!m_bQuerschnittReihe) m_bKopieNachBerechnung = 1;
  m_nAuswahlAnsicht = -1;
  if (m_AufBau.m_Zuluft.m_nWert != 0 && plat::GetProfileInt("GLOBAL", "LASInfo", 0) == 0 && Ui().zeigeInfo)
    Ui().zeigeInfo(LoadString(10884), LoadString(10885), "GLOBAL", "LASInfo");
  {
    WarteCursor warte;
    VerbindeModule();
    if (IsMehrfach()) {
      try {
        RunCalculation();
        // The stages whose sections did not settle count as not solved; the user is told.
        if (!AbschnitteEingeschwungen(-1)) MeldeBenutzer(LoadString(10876));
      } catch (const CalcFailure& fehler) {
        // The user's stop says nothing; a module that found no computable state says so.
        m_pStatusFenster.reset();
        m_bBerechnet = 0;
        SetBerechnet(0);
        m_bQuerschnittReihe = 0;
        m_nAbbruch = 0;
        Aktualisiere(*this, 0);
        if (dynamic_cast<const RunCancelledError*>(&fehler) == nullptr) MeldeBenutzer(LoadString(10876));
      }
    } else {
      auto abgebrochen = [this] {
        m_bStop = true;
        m_bBerechnet = 0;
        SetBerechnet(0);
        m_bQuerschnittReihe = 0;
      };
      try {
        CalculateSingle();
        // A section that did not settle leaves no solution, whatever its numbers say.
        if (m_bBerechnet && !AbschnitteEingeschwungen(-1))
          throw NoSolutionError({}, {}, "ein Abschnitt schwingt nicht ein");
      } catch (const NoSolutionError&) {
        // Thrown by a module that cannot calculate at all (no solution of the condensation,
        // a result that is not a number, a fuel that is not loaded).
        abgebrochen();
        MeldeBenutzer(LoadString(10876));
      } catch (const RunCancelledError&) {
        // The user's stop says nothing.
        abgebrochen();
      } catch (const std::exception&) {
        // A module that refuses its data (an index outside its records and the like) or a
        // divergence outside the iteration leaves no solution; the document stays uncalculated.
        abgebrochen();
        MeldeBenutzer(LoadString(57350));
      }
    }
    if (m_LuftVerbund.m_nEingabeStatus == 1) m_LuftVerbund.BerechneLeitungen();
  }
  if (m_bKopieNachBerechnung) {
    PushKopieAufUndo();
    ErneuereKopie();
  }
  Aktualisiere(*this, 0);
  Aktualisiere(*this, 1);
  if (IstAutomatikLauf()) {
    Post(*this, qkcmd::ID_UEBERGABE);
    Post(*this, qkid::ID_APP_EXIT);
  }
}

bool CZenthorDoc::CheckInputComplete() {
  auto fehler = [this](int befehl) {
    MeldeBenutzer(LoadString(186));
    Post(*this, befehl);
    return false;
  };
  if (m_AufBau.GetStatus() != 1) return fehler(qkcmd::ID_AUFBAU);
  if (GetGrunddaten().GetStatus() != 1) return fehler(qkcmd::ID_GRUNDDATEN);
  const bool unabhaengig = m_AufBau.m_Zuluft.m_nWert != 0;
  bool raeumeGeprueft = false;
  if (IsMehrfach() && !unabhaengig && m_nRaumModusMF == 0 && m_arrAufRaumMF.GetSize() > 0) {
    raeumeGeprueft = true;
    for (int i = 0; i < m_arrAufRaumMF.GetSize(); ++i)
      if (m_arrAufRaumMF[i]->m_nEingabeStatus != 1) return fehler(qkcmd::ID_AUFSTELLRAUM);
  }
  if (!unabhaengig && !raeumeGeprueft && m_AufRaum.m_nEingabeStatus != 1) return fehler(qkcmd::ID_AUFSTELLRAUM);
  const int nw = m_arrWaerme.GetSize();
  FolgeBrennstoffEingabe(*this);
  for (int i = nw - 1; i >= 0; --i)
    if (m_arrWaerme[i]->GetStatus() != 1) {
      m_nAktWaerme = i;
      return fehler(qkcmd::ID_WAERMEERZEUGER);
    }
  if (IsMehrfach() && nw > 1) {
    const bool art = m_arrWaerme[nw - 1]->CheckBrennstoffArt();
    for (int i = 0; i < nw - 1; ++i)
      if (m_arrWaerme[i]->CheckBrennstoffArt() != art) {
        if (!FrageBenutzer(LoadString(1065), MB_YESNO | MB_ICONQUESTION)) {
          m_nAktWaerme = i;
          return fehler(qkcmd::ID_WAERMEERZEUGER);
        }
        break;
      }
  }
  for (int i = 0; i < m_arrVerb.GetSize(); ++i)
    if (m_arrVerb[i]->GetStatus() != 1) {
      m_nAktVerb = i;
      return fehler(qkcmd::ID_VERBINDUNGSSTUECK);
    }
  // The wall limit decides whether a concentric section is integrated stepwise with its air
  // side; it is evaluated here because the wall may have changed since the file was loaded.
  for (int i = 0; i < m_arrVerb.GetSize(); ++i) {
    m_arrVerb[i]->PruefeGeometrie();
    m_arrVerb[i]->m_bStufenweise = m_arrVerb[i]->PruefeGrenzWdw() ? 1 : 0;
  }
  for (int i = 0; i < m_arrSchorn.GetSize(); ++i)
    if (m_arrSchorn[i]->GetStatus() != 1) {
      m_nAktSchorn = i;
      return fehler(qkcmd::ID_SCHORNSTEIN);
    }
  // Only a shaft section of the highest occupancy keeps a build-up height; anywhere else a value
  // left from an earlier structure would lengthen the chimney without being visible.
  const int hoechsteBelegung = static_cast<int>(QueryFact(DQ_MAX_BELEGUNG, 0, 0));
  double laenge = 0.0;
  for (int i = 0; i < m_arrSchorn.GetSize(); ++i) {
    CSchorn* s = m_arrSchorn[i];
    if (s->m_nBelegung != hoechsteBelegung || s->GetArt() == 0) s->m_Aufbauhoehe.m_dWert = 0.0;
    s->PruefeGeometrie();
    s->m_bStufenweise = s->PruefeGrenzWdw() ? 1 : 0;
    laenge += s->m_L.m_dWert;
  }
  if (KopfAussenteilAn(*this, laenge) && m_SKopf.GetStatus() != 1) return fehler(qkcmd::ID_SCHORNSTEINKOPF);
  if (m_AufBau.m_Nebenluft.m_nWert != 0 && m_NebenLuft.m_nEingabeStatus != 1) return fehler(qkcmd::ID_NEBENLUFT);
  if (m_AufBau.m_WTauscher.m_nWert != 0 && (!m_pWTauscher || m_pWTauscher->m_nEingabeStatus != 1))
    return fehler(qkcmd::ID_WAERMETAUSCHER);

  // Flow safety coefficient that still holds its proposal.
  CGrunddaten& g = GetGrunddaten();
  if (g.m_Se.m_nStatus != 0) {
    double se = 1.5;
    if (m_AufBau.m_Betriebsart.m_nWert != 0) {
      if (nw > 0) {
        const CWaerme* w = m_arrWaerme[0];
        if (w->m_PwVL.m_dWert < 0) {
          se = 1.2;
          if (w->m_Teillast.m_nWert != 0 && w->m_Einstellwert.m_nWert == 0 && w->m_PwTL.m_dWert >= 0) se = 1.5;
        }
      }
    } else if (m_AufBau.m_Zuluft.m_nWert != 0) {
      se = 1.2;
      if (nw > 0) {
        bool eine = false;
        for (int i = 0; i < nw; ++i) eine = eine || m_arrWaerme[i]->CheckBrennstoffArt();
        se = eine ? 1.5 : 1.2;
      }
    }
    g.m_Se.m_dWert = se;
  }
  if (m_pWurzel != nullptr) {
    int art = 0;
    double w1 = 0.0, w2 = 0.0;
    m_pWurzel->TauscheAnschlussAlle(art, w1, w2);
    m_pWurzel->SetzeAbzweigKennung(0);
  }
  m_arrQuerschnittErgebnisse.clear();
  m_arrQuerschnittErgebnisseMF.DeleteAll();
  return true;
}

CZenthorDoc::CLauf::CLauf(CZenthorDoc& doc) : m_doc(doc), m_bEigener(!doc.m_bLaufOffen) {
  if (!m_bEigener) return;
  m_pEinstellungen = std::make_unique<plat::ProfileSnapshot>();
  CLaufEinstellungen& e = doc.m_LaufEinstellungen;
  const double d = plat::AtoF(plat::GetProfileString("Global", "MaxDistance", ".3"));
  e.maxDistance = std::isfinite(d) && d > 0.0 ? d : 0.3;
  e.dinKorrektur = plat::GetProfileInt("Global", "DinKorrektur", 1) != 0;
  e.stroemSicherung = plat::GetProfileInt("Wrz", "StroemSicherung", 1) != 0;
  PruefeProduktTabellen();
  doc.m_bLaufOffen = true;
}

CZenthorDoc::CLauf::~CLauf() {
  if (m_bEigener) m_doc.m_bLaufOffen = false;
}

void CZenthorDoc::CalculateSingle() {
  VerbindeModule(true);
  CLauf lauf(*this);
  SetzeKopfZugriff();
  const bool saugerMassnahme = m_pOptiE && m_pOptiE->m_nMassnahme[COpti_E::SAUGER] == 1;
  for (int i = 0; i < m_arrWaerme.GetSize(); ++i) m_arrWaerme[i]->m_bSaugerMassnahme = saugerMassnahme ? 1 : 0;
  if (saugerMassnahme) {
    m_bQuerschnittReihe = 0;
    m_Sauger.m_bAktiv = 0;
  } else if (m_Sauger.m_nEingabeStatus != 1) {
    // Only the program's own proposal is renewed; a fan the user entered stays.
    CSauger neu;
    m_Sauger = neu;
  }
  const int oben = m_AufBau.m_AbsSchorn.m_nWert + (m_AufBau.m_Aufsatz.m_nWert != 0 ? 1 : 0);
  const bool hoseImSchorn = m_AufBau.m_Hosenstueck.m_nWert == 2;
  const int start = (hoseImSchorn && m_AufBau.m_HosenMarker.m_nWert != 1) ? 1 : 0;
  const bool mitVerb = m_AufBau.m_Betriebsart.m_nWert != 0 && m_arrVerb.GetSize() > 0 && !hoseImSchorn;
  const int verbStart = m_AufBau.m_Hosenstueck.m_nWert == 1 ? 1 : 0;
  const int ns = m_arrSchorn.GetSize();
  const int letzterVariiert = std::min(oben, ns - 1);

  auto setzeAlle = [&](int j, int form, double d, double a, double b) {
    bool ok = true;
    m_arrSchorn[j]->SetzeInnenquerschnitt(form, d, a, b);
    ok = m_arrSchorn[j]->PruefeGeometrie() != 0;
    if (mitVerb)
      for (int v = verbStart; v < m_arrVerb.GetSize(); ++v) {
        m_arrVerb[v]->SetzeInnenquerschnitt(form, d, a, b);
        ok = (m_arrVerb[v]->PruefeGeometrie() != 0) && ok;
      }
    return ok;
  };

  // The end of a run: also a run that leaves through an exception resets the measure options and
  // opens the fan page of the fan measure.
  auto abschluss = [&] {
    if (m_pOptiE) m_pOptiE->Zuruecksetzen();
    if (m_bStop) {
      m_bBerechnet = 0;
      SetBerechnet(0);
    } else {
      m_bBerechnet = 1;
      SetBerechnet(1);
      if (ns > 0 && m_arrWaerme.GetSize() > 0 && m_arrSchorn[0]->GetSystemNr() == 52410 &&
          m_arrWaerme[0]->m_TwVL.m_dWert >= 200.0) {
        MeldeBenutzer(
            "Abgastemperatur für das System ZIRO Unterdruck zu hoch.\nWählen Sie bitte ZIRO Unterdruck (mit "
            "Dämmung) aus.");
        m_bBerechnet = 0;
        SetBerechnet(0);
        Post(*this, qkcmd::ID_SCHORNSTEIN);
      }
    }
    m_bQuerschnittReihe = 0;
    if (saugerMassnahme) Post(*this, qkcmd::ID_SAUGER);
  };
  try {
    int form = 0;
    double d = 0.0, a = 0.0, b = 0.0;
    if (m_bQuerschnittReihe && start < ns) {
      CSchorn* s0 = m_arrSchorn[start];
      form = s0->m_QForm.m_nWert;
      s0->SucheQuerschnitt(0, form, &d, &b, &a, false);
      if (d == 0 && a == 0 && b == 0) {
        MeldeBenutzer(LoadString(10376));
        m_bQuerschnittReihe = 0;
      } else {
        for (int j = start; j < ns; ++j) m_bQuerschnittReihe = setzeAlle(j, form, d, a, b) ? 1 : 0;
      }
    }

    bool fertig = false;
    for (;;) {
      CalculateSingleSystem();
      if (!m_bQuerschnittReihe || start >= ns) break;
      const double dAlt = d, aAlt = a, bAlt = b;
      for (int j = start; j <= letzterVariiert && !fertig; ++j) {
        if (j == start) {
          auto kopien = std::make_unique<CObjektArray>();
          for (int e = 0; e < m_SKopf.GetErgebnisAnzahl(); ++e) {
            auto* r = kopien->Emplace<CErgebnis>(m_SKopf.GetErgebnis(e));
            r->Modus = m_SKopf.GetErgebnis(e).Modus;
            r->QForm = static_cast<std::int16_t>(form);
            r->QMasse[0] = dAlt;
            r->QMasse[1] = aAlt;
            r->QMasse[2] = bAlt;
            double fl = 0, u = 0, dh = 0;
            BerechneQuerschnittInnen(dAlt, aAlt, bAlt, form, fl, u, dh);
            r->QMasse[3] = fl;
            r->QMasse[4] = u;
          }
          m_arrQuerschnittErgebnisse.push_back(std::move(kopien));
          SetBerechnet(1);
          // Unattended, the first cross-section that meets every requirement is the answer.
          if (IstAutomatikLauf() && m_SKopf.GetGesamtErgebnis() != 0) {
            fertig = true;
            break;
          }
          // Raw dimensions back (the geometry replaced the diameter by the hydraulic one).
          m_arrSchorn[start]->SetzeInnenquerschnitt(form, dAlt, aAlt, bAlt);
          m_arrSchorn[start]->SucheQuerschnitt(0, form, &d, &b, &a, false);
        }
        const double neu = form == QFORM_RUND ? d : (form == QFORM_QUADRAT ? a : b);
        const double alt = form == QFORM_RUND ? dAlt : (form == QFORM_QUADRAT ? aAlt : bAlt);
        if (neu == alt || (d == 0 && a == 0 && b == 0)) {
          fertig = true;
          break;
        }
        if (!setzeAlle(j, form, d, a, b)) {
          setzeAlle(j, form, dAlt, aAlt, bAlt);
          fertig = true;
        }
      }
      if (fertig || m_bReiheAbbrechen) break;
    }

  } catch (...) {
    m_bStop = true;
    abschluss();
    throw;
  }
  abschluss();
}

void CZenthorDoc::CalculateSingleSystem() {
  CLauf lauf(*this);
  if (m_dMaxDistance == 0.0) m_dMaxDistance = m_LaufEinstellungen.maxDistance;
  m_bStop = false;
  SetzeKopfZugriff();
  CGrunddaten& g = GetGrunddaten();
  const auto* laenge = reinterpret_cast<const double*>(QueryFact(DQ_LAENGE_SCHORNSTEIN, 0, 0));
  const double tKopf = g.GetTu(3, m_AufBau.IstNassbetrieb(), laenge != nullptr ? *laenge : 0.0);
  const double tAussen = g.GetLufttemperatur();

  FolgeBrennstoffEingabe(*this);
  // The module whose variant passes follow the main passes, and its kind.
  CNebenLuft* variante = &m_NebenLuft;
  int art = m_AufBau.m_Nebenluft.m_nWert;
  if (m_AufBau.m_AbgasAbluft.m_nWert != 0) {
    variante = &m_AbgasAbluft;
    art = 2;
  } else if (art == 0 && m_AufBau.m_Hosenstueck.m_nWert == 0 && m_arrWaerme.GetSize() > 0 &&
             m_LaufEinstellungen.stroemSicherung) {
    bool atmosphaerisch = false;
    for (int i = 0; i < m_arrWaerme.GetSize(); ++i) {
      const int nr = m_arrWaerme[i]->GetBrennstoffNummer();
      atmosphaerisch = atmosphaerisch || nr == 1 || nr == 3 || nr == 5;
    }
    if (atmosphaerisch) {
      variante = &m_arrWaerme[0]->m_StroemSicherung;
      art = 3;
    }
  }

  if (m_arrSchorn.GetSize() > 0) {
    // The junction the variant module forms mixes at the inlet angle of the chimney.
    if (const auto* winkel = reinterpret_cast<const double*>(QueryFact(44, 0, 0))) variante->m_dWinkel = *winkel;
  }
  if (m_arrSchorn.GetSize() > 0 && m_pWurzel != nullptr) {
    m_pWurzel->EntferneAbzweige();
    m_arrAbzweige.DeleteAll();
  }
  g.BerechneLuftdaten();
  if (m_pWurzel != nullptr) m_pWurzel->NeuSummieren();
  g.SetzeLuftdaten(0);
  if (m_pWurzel == nullptr) {
    m_bStop = true;
    return;
  }

  CWaerme* w0 = m_arrWaerme.GetSize() > 0 ? m_arrWaerme[0] : nullptr;
  const double twVL = w0 != nullptr ? w0->m_TwVL.m_dWert : tAussen;
  auto startwerte = [&](double tw) {
    m_dIterationswertT = GetLuftStartwert(tw, tKopf);
    m_dIterationswertP = GetLuftStartwert(tw, tAussen);
  };
  startwerte(twVL);
  m_SKopf.m_dUnbenutzt = -1.0;
  if (m_arrSchorn.GetSize() > 0) {
    const CSchorn* oben = m_arrSchorn[m_arrSchorn.GetSize() - 1];
    m_SKopf.m_dQuerschnitt = oben->m_A.m_dWert;
    m_SKopf.m_nQForm = oben->m_QForm.m_nWert;
  }

  auto naechster = [this] { SetBetriebszustandIndex(static_cast<std::int16_t>(GetBetriebszustandIndex() + 1)); };
  auto pass = [&](int code) {
    SetBetriebszustandFlags(static_cast<std::int16_t>(code));
    return IterateSingle();
  };

  SetBetriebszustandIndex(-1);
  if (!pass(m_bSaugerVorberechnung ? 65 : 1)) return;
  SetBetriebszustandIndex(0);
  if (m_bSaugerVorberechnung) return;
  const bool pfMax = w0 != nullptr && w0->m_MitPfMax.m_nWert != 0;
  if (pfMax) {
    g.SetzeLuftdaten(2);
    startwerte(twVL);
    naechster();
    if (!pass(129)) return;
  }
  bool teillast = m_arrWaerme.GetSize() > 0;
  for (int i = 0; i < m_arrWaerme.GetSize(); ++i)
    teillast = teillast && m_arrWaerme[i]->m_Teillast.m_nWert != 0 && m_arrWaerme[i]->m_Einstellwert.m_nWert == 0;
  int teillastIndex = 0;
  if (teillast) {
    g.SetzeLuftdaten(0);
    startwerte(w0->m_TwTL.m_dWert);
    naechster();
    teillastIndex = GetBetriebszustandIndex();
    if (!pass(2)) return;
    if (pfMax) {
      g.SetzeLuftdaten(2);
      naechster();
      if (!pass(130)) return;
    }
  }
  if (art != 0) {
    auto variantenPass = [&](int set, int code, int bezug) {
      g.SetzeLuftdaten(set);
      naechster();
      SetBetriebszustandFlags(static_cast<std::int16_t>(code));
      RechneNebenluftVariante(variante, art, bezug);
    };
    variantenPass(1, 9, 0);
    if (pfMax) variantenPass(2, 137, 0);
    if (teillast) {
      variantenPass(1, 10, teillastIndex);
      if (pfMax) variantenPass(2, 138, teillastIndex);
    }
  }
  g.SetzeLuftdaten(0);
  m_SKopf.UebernehmeVergleichswerte();
  const double pz = m_SKopf.GetErgebnisAnzahl() > 0 ? m_SKopf.GetErgebnis(0).Pz : 0.0;
  const int brennstoff = w0 != nullptr ? w0->m_Brennstoff.m_nWert : 0;
  auto bezeichne = [&](CRohr& r, int verb) {
    const CRechnen* a = r.GetRecord(true, 0);
    const CRechnen* b = r.GetRecord(false, 0);
    if (a != nullptr && b != nullptr) r.m_Produkt.Erstelle(*a, *b, verb ? 0.0 : pz, brennstoff, verb ? 0 : 1);
  };
  for (int i = 0; i < m_arrVerb.GetSize(); ++i) bezeichne(*m_arrVerb[i], 1);
  for (int i = 0; i < m_arrSchorn.GetSize(); ++i) bezeichne(*m_arrSchorn[i], 0);
  m_dMaxDistance = 0.0;
}

bool CZenthorDoc::IterateSingle() {
  m_dMaxDistance = m_LaufEinstellungen.maxDistance;
  m_bDinKorrektur = m_LaufEinstellungen.dinKorrektur;
  struct Wert {
    double x, xAlt, rAlt = 0.0;
    bool offen = true;
    int zaehler = 0;
    CIterationsVerlauf verlauf;  // each value keeps its own history of tried values
  };
  Wert t{m_dIterationswertT, m_dIterationswertT, 0.0, true, 0, {}};
  Wert p{m_dIterationswertP, m_dIterationswertP, 0.0, true, 0, {}};
  double toleranzT = 0.1, toleranzP = 0.1;
  const double ersterSchritt = 0.01;
  double n = 1.0;
  int i = 0;
  std::optional<CCalcExeption> gemerkt;
  const double referenzP = GetGrunddaten().GetLufttemperatur();
  do {
    ++i;
    if (i > DIN_AUS_AB) m_bDinKorrektur = false;
    const CAbgasZustand* g = nullptr;
    try {
      g = m_pWurzel->BerechneBaum();
    } catch (CCalcExeption& e) {
      const double schritt = 5.0 / n;
      n += 1.0;
      if (n > 20.0) n = 1.0;
      const bool temperatur = e.m_bVariante != 0;
      Wert& fehl = temperatur ? t : p;
      Wert& andere = temperatur ? p : t;
      KorrigiereStartwert(e, fehl.zaehler, t.offen, p.offen, fehl.xAlt, schritt, gemerkt ? &*gemerkt : nullptr);
      fehl.x = fehl.xAlt = temperatur ? m_dIterationswertT : m_dIterationswertP;
      // A change the correction made to the other value does not last.
      (temperatur ? m_dIterationswertP : m_dIterationswertT) = andere.x;
      if (andere.zaehler == 0) andere.xAlt = andere.x;
      if (gemerkt)
        gemerkt.reset();
      else
        gemerkt = e;
      if (m_dMaxDistance < 9000.0)
        m_dMaxDistance *= 2.0;
      else
        m_bDinKorrektur = false;
      if (e.m_bIterationsGrenze) m_bDinKorrektur = false;
      continue;
    }
    gemerkt.reset();
    if (g == nullptr || g->m_bIteration == 0) {
      t.offen = p.offen = false;
      break;
    }
    bool abbruch = false;
    const double rT = g->Gas(1).m_dLuftTemp - g->Pruef(CAbgasZustand::PR_LUFTTEMP_REFERENZ);
    t.offen = BerechneIterationsSchritt(t.verlauf, abbruch, rT, t.x, t.xAlt, t.rAlt, g->m_bVarianteA != 0, t.zaehler,
                                        ersterSchritt, toleranzT, false);
    if (abbruch) m_bStop = true;
    if (m_bStop) break;
    const double rP = g->Gas(0).m_dLuftTemp - referenzP;
    p.offen = BerechneIterationsSchritt(p.verlauf, abbruch, rP, p.x, p.xAlt, p.rAlt, g->m_bVarianteB != 0, p.zaehler,
                                        ersterSchritt, toleranzP, false);
    if (abbruch) m_bStop = true;
    m_dIterationswertT = t.x;
    m_dIterationswertP = p.x;
  } while ((t.offen || p.offen) && !m_bStop && i < MAX_PASSES);
  // A pass that failed before the top made its record has no statistics to keep.
  if (m_SKopf.m_nErgebnisIndex >= 0 && m_SKopf.m_nErgebnisIndex < m_SKopf.GetErgebnisAnzahl())
    m_SKopf.AddStatistik(m_SKopf.m_nErgebnisIndex, m_bDinKorrektur ? 1 : 0, i, m_dMaxDistance);
  if ((i >= MAX_PASSES && (t.offen || p.offen)) || m_bStop) {
    m_bStop = true;
    MeldeBenutzer(LoadString(57350));
    return false;
  }
  return true;
}
