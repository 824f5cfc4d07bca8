// The converter's readers of resistances and connecting pieces, and the pipe filler with its
// length split.
#include "extension/converter.h"
#include "extension/runtime.h"
#include "platform/text/text.h"
#include "tender/articledb/catalogue_table.h"

namespace {

constexpr const char* kVerbTitel = "Verbindungsstück";
constexpr const char* kWinkelschall = "Winkelschalldämpfer 87° WAG";
// Filled with a string and then a double, in this order; a changed text must keep both places. The
// same holds for kVerbOhneLinie.
constexpr const char* kVerbNichtUebernommen =
    "Das Verbindungsstück %s (Produktsystem %.0f) wird nicht übernommen: seine Rohre, Bögen und der "
    "Kesselanschluss fehlen im Angebot.\nBitte stellen Sie sie aus unserem Lieferprogramm zusammen.";
constexpr const char* kVerbOhneLinie =
    "Das Verbindungsstück %s ist aus dem Produktsystem %.0f berechnet, das zu keiner Produktlinie des "
    "Lieferprogramms gehört; es wird nicht übernommen.";
// Connecting pieces nested deeper than this are passed over (their children count for the piece
// around them), so no text can exhaust the stack.
constexpr int kMaxVerbTiefe = 32;

// Works on the tag that nReadTag read last, as Option does. Whatever is needed from a tag must be
// copied before the next read, which is why the readers below take their options into locals
// first.
std::string Name() {
  std::string name;
  vTagName(name);
  return name;
}

std::string Option(const char* name) {
  std::string wert;
  vGetTagOption(name, wert);
  return wert;
}

// True when the next tag starts or ends a chimney section or ends the installation: a connecting
// piece that was left open ends there.
bool AbschnittsGrenze(const std::string& text, double position) {
  // `position` is a copy, so this looks ahead without moving the caller's place; the caller must
  // read the tag again itself. A failed read counts as a boundary too, which ends the skipping
  // loop at the end of the text.
  if (nReadTag(text, position) != 1) return true;
  const std::string name = Name();
  return name == "ABSCHNITT" || (name == "ABGASANLAGE" && nIsEndTag() == 1);
}

}  // namespace

// Reads one WIDERSTAND tag and inserts the articles for it by TYP. In a single-occupancy
// installation one fitting may already be covered by the base package; it is taken off the count
// n, and m_bGrundFitting remembers that. The result is 0 on every path, so callers learn nothing
// from it about success.
double CSP_Zenth2VELK::nReadWiderstand(std::string& text, double& position, double nAbNr, double nSysNr, double nDurchm,
                                       double nVerb) {
  if (nReadTag(text, position) != 1 || Name() != "WIDERSTAND" || nIsEndTag() == 1) return 0;
  double n = nGetTagNumOption("ANZAHL", 0);
  const std::string typ = Option("TYP");
  const std::string bez = plat::TrimLeft(Option("BEZEICHNUNG"));
  const double winkel = nGetTagNumOption("WINKEL", 0);
  double durchm = nGetTagNumOption("DURCHM", nDurchm);
  // A DURCHM of 0 is treated like a missing one: the diameter of the surrounding section applies.
  if (durchm == 0) durchm = nDurchm;
  const double durchm2 = nGetTagNumOption("DURCHM2", 0);
  // Leaves only after the tag has been read, so the text position moves on even when no articles
  // are wanted.
  if (!m_bArtikel) return 0;
  const int s = nGanz(nSysNr);

  // A branch above 45 degrees is part of the base package; a shallower one stays a branch.
  auto winkelRegel = [&] {
    // Exactly 45 degrees falls into the shallow case: n stays as it is and m_bFlachAbzweig is set.
    if (winkel > 45) {
      n -= 1;
      m_bGrundFitting = true;
    } else {
      m_bGrundFitting = false;
      m_bFlachAbzweig = true;
    }
  };

  if (typ == "ABZWEIGE") {
    if (m_bEinzelbelegung) {
      if (s == 76 && nDurchm <= 200 && m_nAufsatz != 1) {
        winkelRegel();
      } else if (s == 80 && nDurchm <= 180 && !m_bGrundFitting && m_bLAS != 1) {
        winkelRegel();
      } else if (s == 110 && nDurchm > 80 && nDurchm <= 250 && m_nAufsatz != 1) {
        n -= 1;
        m_bGrundFitting = true;
      }
    }
    // n can have dropped to 0 above, when the only branch belongs to the base package; then
    // neither an article nor a joint is added.
    if (n > 0) {
      vInsertAbzweige(nAbNr, n, nSysNr, winkel, durchm, durchm2);
      m_nStossAnz += n;
    }
  } else if (typ == "BOGEN") {
    if (m_bEinzelbelegung && !m_bGrundFitting && !m_bImVerbStueck &&
        ((s == 76 && nDurchm <= 200) || (s == 80 && nDurchm <= 180) ||
         (s == 110 && nDurchm <= 250 && m_nAufsatz != 1))) {
      n -= 1;
      m_bGrundFitting = true;
    }
    vInsertKnick(nAbNr, n, nSysNr, winkel, durchm, durchm2, bez, nVerb);
  } else if (typ == "KNICK") {
    // Example: ANZAHL 2 in system 76 at diameter 150, with the base fitting still unused and
    // outside a connecting piece: n becomes 1, so one bend is inserted and m_nBogenAnz grows by 1.
    // The next such tag keeps its full count because m_bGrundFitting is now set.
    if (m_bEinzelbelegung) {
      if ((s == 76 && nDurchm <= 200 && !m_bGrundFitting && m_nAufsatz != 1 && !m_bImVerbStueck) ||
          (s == 80 && nDurchm <= 180 && !m_bGrundFitting && m_nPos == 1 && m_bLAS != 1 && !m_bImVerbStueck) ||
          (s == 310 && m_nGestreckt >= 10000)) {
        n -= 1;
        m_bGrundFitting = true;
      }
    }
    m_nBogenAnz += n;
    // The label must match the constant exactly, apart from leading blanks, which were trimmed
    // above; any other label is inserted as an ordinary bend.
    if (bez == kWinkelschall)
      vInsertWinkelschall(nAbNr, n, nSysNr, winkel, durchm, durchm2, bez, nVerb);
    else
      vInsertKnick(nAbNr, n, nSysNr, winkel, durchm, durchm2, bez, nVerb);
  } else if (typ == "SCHALLDAEMPFER") {
    vInsertSchalldaempfer(nAbNr, n, nSysNr, durchm, bez);
  } else if (typ == "REGENHAUBE" && bez == "Regenhaube") {
    vInsertRegenhaube(nAbNr, nSysNr, nDurchm, n);
  }
  if (nVerb == 1 && m_bArtikel && typ != "UEBERG") m_nStossAnz += n;
  return 0;
}

// Reads one VERBSTUECK with everything nested in it. With articles wanted it opens a tender
// section, adds the joints to its neighbour and the fixed elements, lets the children add theirs,
// and fills the remaining length with pipes at the end tag. The seals come last, because they need
// the finished joint count.
double CSP_Zenth2VELK::nReadVerbStueck(std::string& text, double& position) {
  m_nAnzZuege = 1;
  m_nVerbZaehler += 1;
  if (nReadTag(text, position) != 1 || Name() != "VERBSTUECK" || nIsEndTag() == 1) return 0;
  // The depth is raised only around the child loop below, so with a start at 0 the outermost piece
  // runs at 0 and the 32nd level at 31; the 33rd returns here.
  if (m_nVerbTiefe >= kMaxVerbTiefe) return 0;
  const double pos = nGetTagNumOption("POS", 0);
  const double belegung = nGetTagNumOption("BELEGUNG", 0);
  const double systemCalc = nGetTagNumOption("SYSTEM", 0);
  const double gestreckt = nGetTagNumOption("GESTRECKT", 0);
  const double wirksam = nGetTagNumOption("WIRKSAM", 0);
  const double durchmCalc = nGetTagNumOption("DURCHM", 0);
  const bool isoliert = Option("ISOLIERUNG") == "JA";
  const bool ueberdruck = m_bTypAL == 1 || Option("PWU") == "JA";

  const double zuegeAufrufer = m_nAnzZuege;
  // The factor for most article quantities below: two flues from the second position on when
  // m_nHosenEinbau is 1, otherwise one.
  m_nAnzZuege = m_nHosenEinbau == 1 && pos > 1 ? 2 : 1;

  // The predecessor's values must be taken before they are overwritten with this piece's own. The
  // overwriting happens before the early exit too, so the next piece is compared even with one
  // that got no section.
  const double vorSys = m_nVorVerbSys;
  const double vorDurchm = m_nVorVerbDurchm;
  double sys = nTranslateSysNr(systemCalc);
  const double durchm = nTranslateDurchm(sys, durchmCalc);
  m_nVorVerbSys = sys;
  m_nVorVerbDurchm = durchm;
  vWriteS("Durchmessercode: ", sTranslateDurchm(sys, durchm));
  // A cascade forces the branch for pieces without a section, and the messages there are held back
  // for it. m_nVorVerbSys already holds the translated system and is not affected.
  if (m_nKaskade != 0) sys = -1;
  const int s = nGanz(sys);
  const bool erster = m_nVerbZaehler == 1;

  // Only the main product systems give a connecting piece a section of its own. The pieces of
  // the other lines are left to the user, who is told which part of the calculation that is.
  if (s != 76 && s != 80 && s != 60 && s != 310 && s != 320) {
    if (m_nKaskade == 0 && systemCalc != 0) {
      const std::string stueck = sNum2Str(belegung, 1, 0) + "." + sNum2Str(pos, 1, 0);
      if (s == -1)
        vOhneArtikel(plat::Format(kVerbOhneLinie, stueck.c_str(), systemCalc));
      else if (m_bArtikel)
        vMeldung(plat::Format(kVerbNichtUebernommen, stueck.c_str(), systemCalc));
    }
    // The piece gets no section, but a neighbour in system 80 still needs its transition to 76.
    // That neighbour is the chimney section for the first piece and the previous piece for later
    // ones.
    if (m_bArtikel && m_bLAS != 1 && ((erster && m_nAktSysNr == 80) || (!erster && vorSys == 80))) {
      vInsertUebergang(76, m_nAktAbschnNr, 80, erster ? m_nAktDurchm : durchm);
      m_nStossAnz += m_nAnzZuege;
    }
    // Passes over the content up to and including the next VERBSTUECK end tag. The boundary is
    // tested before each read, so the tag that starts or ends a section stays unread for the
    // caller.
    while (!AbschnittsGrenze(text, position) && nReadTag(text, position) == 1)
      if (Name() == "VERBSTUECK" && nIsEndTag() == 1) break;
    m_nAnzZuege = zuegeAufrufer;
    return 0;
  }

  // Both lengths are shared with the surrounding section or piece and are overwritten below; they
  // are put back at the end.
  const double keepGestreckt = m_nGestreckt;
  const double keepRest = m_nRestlaenge;
  double abschnNr = m_nAktAbschnNr;
  if (m_bArtikel) {
    // GESTRECKT is scaled to the unit of the pipe lengths in nRohrEinfg: 2.5 becomes 2500. The
    // joint count restarts at 0, since the seals at the end are for this piece alone.
    m_nGestreckt = m_nRestlaenge = gestreckt * 1000.0;
    m_nStossAnz = 0;
    abschnNr = nNewAbschnitt();
    m_nAktAbschnNr = abschnNr;
    vSetAbschnitt(abschnNr, sys, durchm, kVerbTitel + sNum2Str(belegung, 2, 0) + "." + sNum2Str(pos, 1, 0));
    m_nAbschnAngelegt += 1;
    m_nVerbAbschnAnz += 1;
  }

  // Joining pieces against the chimney section or the previous connecting piece. What belongs to
  // the chimney goes into the chimney section's own tender section.
  if (m_bArtikel && s != 60) {
    if (erster) {
      if (!m_bAbzweigUebergang) {
        if (durchm < m_nAktDurchm) vErweiterung(durchm, sys, m_nAktDurchm, abschnNr);
        if (durchm > m_nAktDurchm) vReduzierung(durchm, sys, m_nAktDurchm, abschnNr);
      }
      if (sys != m_nAktSysNr && m_bPasmirGrundAL != 1 && m_bPasmirGrundSonst != 1 && !bIsGrundpaket()) {
        vInsertUebergang(sys, m_nAktSysNr == 80 ? m_nSchornAbschnNr : abschnNr, m_nAktSysNr, m_nAktDurchm);
        if (m_bTypAL == 1) vInsertDichtungen(m_nSchornAbschnNr, 76, m_nAktDurchm, m_nStossAnz * m_nAnzZuege);
      }
    } else {
      // A piece of 130 after one of 150 gets vErweiterung, one of 180 gets vReduzierung; equal
      // diameters need neither.
      if (durchm < vorDurchm) vErweiterung(durchm, sys, vorDurchm, abschnNr);
      if (durchm > vorDurchm) vReduzierung(durchm, sys, vorDurchm, abschnNr);
      if (sys != vorSys) vInsertUebergang(sys, abschnNr, vorSys, vorDurchm);
    }
  }

  if (m_bNebenluft == 1 && m_bArtikel) {
    // m_nNebenluftOrt counts from 0 and POS from 1, so place 0 means the piece at position 1.
    const double ort = m_nNebenluftOrt;
    if ((ort == 0 && pos == 1) || (ort == 1 && pos == 2) || (ort == 2 && pos == 3))
      vInsertNebenluft(abschnNr, sys, durchm, m_nAnzZuege);
  }

  if (pos == 1 && m_bArtikel) {
    if (s == 80 && (!m_bEinzelbelegung || m_nAktDurchm > 180)) {
      vInsertUebergang(76, m_nAktSysNr == 80 ? m_nSchornAbschnNr : abschnNr, 80, durchm);
      // The seals for this transition are inserted on the next line under system 76, while the
      // count for the piece's own seals drops by one.
      m_nStossAnz -= 1;
      vInsertDichtungen(m_nSchornAbschnNr, 76, m_nAktDurchm, m_nAnzZuege);
    }
    if (s != 60 && s != 310) vKesselAnschluss(abschnNr, durchm);
  }

  if (m_bArtikel) {
    const CKatalog& katalog = CKatalog::Standard();
    const std::string v = sVariante(sys, durchm);
    const int d = nGanz(durchm);
    // Takes the article's "NL" dimension off the length still to be filled, so nRohrEinfg provides
    // pipes only for the rest. This has to happen before the end tag is reached.
    auto abziehen = [&](const std::string& artNr) { m_nRestlaenge -= nGetMasz(artNr, "NL"); };
    if (s == 76) {
      if (pos == 1) vArtikelFromDB(abschnNr, katalog.ArtNr(76, "VS-Revisionsbogen", 87, d, v), m_nAnzZuege, 1);
      if (isoliert) {
        const std::string daemmung = katalog.ArtNr(76, "VS-Daemmung", 0, d, "00");
        // The quantity uses GESTRECKT unscaled, with 0.5 added per flue: 2.5 with two flues gives
        // (2.5 + 0.5) * 2 = 6.
        vArtikelFromDB(abschnNr, daemmung, (gestreckt + 0.5) * m_nAnzZuege, 0);
        abziehen(daemmung);
      }
      if (erster) {
        const std::string element = katalog.ArtNr(76, "Anschlusselement", 400, d, v);
        vArtikelFromDB(abschnNr, element, m_nAnzZuege, 0);
        abziehen(element);
        if (ueberdruck) m_nStossAnz += m_nAnzZuege;
      }
    } else if (s == 80) {
      if (pos == 1) vArtikelFromDB(abschnNr, katalog.ArtNr(80, "VS-Revisionsbogen", 87, d, v), m_nAnzZuege, 1);
      // Unlike system 76, where only the first piece has it, every piece of system 80 gets the
      // connecting element.
      const std::string element = katalog.ArtNr(80, "Anschlusselement", 400, d, v);
      vArtikelFromDB(abschnNr, element, m_nAnzZuege, 0);
      abziehen(element);
      if (ueberdruck) {
        const std::string druck = katalog.ArtNr(80, "VS-Ueberdruckelement", 0, d, "00");
        vArtikelFromDB(abschnNr, druck, m_nAnzZuege, 0);
        abziehen(druck);
      }
    } else if (s == 60) {
      vGrundbauTorvelVerbstueck(abschnNr, 1, sys, durchm);
    } else if (s == 310) {
      vGrundbauSelvo_starrVerbstueck(abschnNr, 1, sys, durchm);
    } else if (s == 320) {
      vGrundbauSelvo_konzentrischVerbstueck(abschnNr, 1, sys, durchm);
    }
  }

  ++m_nVerbTiefe;
  for (;;) {
    // Only classifies the next tag; the readers below read that tag again themselves, so it must
    // still be unread when they are called.
    const double art = nWiVeWrz(text, position);
    if (art < 2 || art == 6) break;
    if (art == 2) {
      nReadWiderstand(text, position, abschnNr, sys, durchm, 1);
    } else if (art == 3) {
      const bool artikel = m_bArtikel;
      // A nested piece restarts the joint count for its own seals, so this piece's counts are kept
      // here and put back afterwards. The two lengths are restored by the nested call itself.
      const double stoss = m_nStossAnz, boegen = m_nBogenAnz;
      nReadVerbStueck(text, position);
      m_bArtikel = artikel;
      m_nStossAnz = stoss;
      m_nBogenAnz = boegen;
    } else if (art == 4) {
      nReadWRZ(text, position);
    } else if (art == 5) {
      nReadTag(text, position);
      // Pipes come last: by now the fixed elements have shortened m_nRestlaenge, and the pipes
      // still add their joints before the seals are counted.
      if (m_bArtikel) nRohrEinfg(abschnNr, m_nGestreckt, m_nRestlaenge, wirksam, 0, 1, durchm);
      break;
    }
  }
  --m_nVerbTiefe;

  // Only pieces under overpressure get seals, one set for the joints gathered from fittings,
  // elements and pipes.
  if (ueberdruck && m_bArtikel) vInsertDichtungen(abschnNr, sys, durchm, m_nStossAnz);
  m_nGestreckt = keepGestreckt;
  m_nRestlaenge = keepRest;
  m_nAnzZuege = zuegeAufrufer;
  return 0;
}

// Splits a length into the pipe lengths of the section's system and inserts them. System and
// diameter come from the section record; nDurchm only chooses between the two length sets of
// system 300. Systems without a case of their own, 76 among them, use 937, 437 and 270. Returns -1
// without inserting anything when there is no length to fill.
double CSP_Zenth2VELK::nRohrEinfg(double nAbNr, double gestreckt, double laenge, double wirksam, double reserve,
                                  double flag, double nDurchm) {
  // Written as a negation so that NaN is turned away as well as zero and negative lengths.
  if (!(laenge > 0)) return -1;
  double s = 0, ds = 0;
  std::string text;
  vGetAbschnitt(nAbNr, s, ds, text);
  double l[4] = {937, 437, 270, 0};
  switch (nGanz(s)) {
    case 80: l[0] = 933, l[1] = 433, l[2] = 266, l[3] = 0; break;
    case 60: l[0] = 955, l[1] = 455, l[2] = 288, l[3] = 205; break;
    case 100: l[0] = 6000, l[1] = 0, l[2] = 0, l[3] = 0; break;
    case 110: l[0] = 1000, l[1] = 0, l[2] = 0, l[3] = 0; break;
    case 180: l[0] = 940, l[1] = 440, l[2] = 190, l[3] = 0; break;
    case 185:
    case 190: l[0] = 940, l[1] = 440, l[2] = 270, l[3] = 0; break;
    case 200: l[0] = 965, l[1] = 465, l[2] = 215, l[3] = 0; break;
    case 300:
      if (nDurchm > 80)
        l[0] = 50000, l[1] = 30000, l[2] = 16500, l[3] = 0;
      else
        l[0] = 50000, l[1] = 16500, l[2] = 12500, l[3] = 0;
      break;
    case 310: l[0] = 2000, l[1] = 1000, l[2] = 500, l[3] = 250; break;
    case 320: l[0] = 970, l[1] = 470, l[2] = 220, l[3] = 0; break;
    default: break;
  }
  // Must start at zero: vOptLaengen leaves the count of a length the system does not have
  // untouched.
  double c[6] = {0, 0, 0, 0, 0, 0};
  vOptLaengen(laenge, s, ds, l[0], l[1], l[2], l[3], 0, 0, c[0], c[1], c[2], c[3], c[4], c[5]);
  // Pipes of system 110 add no joints to the count.
  if (s != 110) m_nStossAnz += c[0] + c[1] + c[2] + c[3] + c[4] + c[5];
  const double laengen[6] = {l[0], l[1], l[2], l[3], 0, 0};
  for (int i = 0; i < 6; ++i) vInsertRohr(nAbNr, c[i], s, ds, laengen[i]);
  return 0;
}

// Goes through the lengths in the given order, takes as many of each as the remaining length
// allows after rounding, and covers what is left with one more pipe. The caller has to preset the
// six counts.
void CSP_Zenth2VELK::vOptLaengen(double laenge, double nSysNr, double nDurchm, double l1, double l2, double l3,
                                 double l4, double l5, double l6, double& c1, double& c2, double& c3, double& c4,
                                 double& c5, double& c6) {
  const double l[6] = {l1, l2, l3, l4, l5, l6};
  double* c[6] = {&c1, &c2, &c3, &c4, &c5, &c6};
  // Lengths beyond any chimney (and NaN) are held to 1000 km, so the counts stay whole numbers.
  constexpr double kHoechstens = 1e9;
  double rest = laenge > 0 ? (laenge < kHoechstens ? laenge : kHoechstens) : 0.0;
  // Drops fractions, so that a leftover below one unit cannot bring an extra pipe: 2000.4 counts
  // as 2000.
  rest = static_cast<double>(static_cast<long long>(rest));
  const bool abschneiden = nSysNr == 110 && nDurchm <= 150;
  for (int i = 0; i < 6; ++i) {
    // A length the system does not have keeps its preset count.
    if (l[i] == 0) continue;
    double n = rest / l[i];
    // Without a following length, half a pipe is added before the count is made whole. System 110
    // at diameter 150 has only 1000: for 2500, 2.5 + 0.5 gives 3 pipes and the rest becomes -500.
    if (i < 2) {
      if (l[i + 1] == 0) n += 0.5;
      n = abschneiden ? static_cast<double>(static_cast<long long>(n)) : nRunden(n);
    } else {
      n = nRunden(n);
    }
    // Rounding up can take the rest below zero; no extra pipe is then added after the loop.
    if (n > 0) {
      n = static_cast<double>(static_cast<long long>(n));
      rest -= static_cast<double>(static_cast<long long>(n * l[i]));
      *c[i] = n;
    } else {
      *c[i] = 0;
    }
  }
  if (rest > 0) {
    // What is left gets one more pipe of the third length, or of the shortest length the system
    // has when it has no third.
    int kuerzeste = 2;
    // Takes the last length that is not 0, which relies on the lengths being passed in falling
    // order. System 110 at diameter 150 with 2400: 2.4 + 0.5 is cut to 2, 400 is left over, and
    // the count of the 1000 pipe rises to 3.
    if (l[2] == 0)
      for (int i = 0; i < 6; ++i)
        if (l[i] != 0) kuerzeste = i;
    *c[kuerzeste] += 1;
  }
}
