// Insert rules for straight pipes, bends and elbows, and branches.
#include <optional>

#include "extension/rules/rules.h"
#include "platform/text/text.h"

namespace {

// Search words stay in upper case, because vInsertKnick looks for them in the designation after
// plat::ToUpper.
constexpr const char* kBogen = "BOGEN";
constexpr const char* kWinkel = "WINKEL";
constexpr const char* kTonvar = "TONVAR";

// The length group of a pipe of useful length `l` [mm] from a table of (length, group); empty when
// the length is not listed.
std::string LaengenGruppe(double l, std::initializer_list<std::pair<double, const char*>> tabelle) {
  // Lengths are compared exactly, without tolerance: with the entry {933, "1000"}, 933 gives
  // "1000" but 933.5 gives an empty group.
  for (const auto& [laenge, gruppe] : tabelle)
    if (l == laenge) return gruppe;
  return {};
}

// A fitting in the calculation's general words ("Bogen 90°", "Winkel 87°", "Revisionsbogen 87°", an
// unnamed bend of some angle) in the words by which the bend rule of a product line knows the
// article that line sells for it, with that article's angle [°]. Lines that name every fitting
// themselves, and designations that are already a line's own, have none.
struct LinienFormstueck {
  const char* bezeichnung;
  double winkel;
};
// The designation must already be in upper case. An empty result for the line's own words also
// ends the retry in vInsertKnick: the words returned here come back in the second call and are
// recognised.
std::optional<LinienFormstueck> AllgemeinesFormstueck(int sys, const std::string& bezeichnungGross, double winkel) {
  // the line's own words, which the rule knows already
  static constexpr LinienFormstueck kPasmir[] = {{"Revisionsbogen 87° RBD", 87},
                                                 {"Winkel 15°", 15},
                                                 {"Winkel 30°", 30},
                                                 {"Winkel 45°", 45},
                                                 {"Bogen B87°", 87},
                                                 {"Winkel W87°", 87}};
  static constexpr LinienFormstueck kTorvel[] = {{"Revisionsbogen PW 87°", 87}, {"Bogen 45°", 45}, {"Bogen 87°", 87}};
  const bool revision =
      bezeichnungGross.find("REVISION") != std::string::npos || bezeichnungGross.find("REINIGUNG") != std::string::npos;
  const double w = winkel > 0 ? winkel : 90;  // an unnamed bend without an angle is a right-angled one
  if (sys == 80) {
    for (const LinienFormstueck& f : kPasmir)
      if (bezeichnungGross == plat::ToUpper(f.bezeichnung)) return std::nullopt;
    if (revision) return kPasmir[0];
    // Angles go up to the next listed fitting, so 20° takes the 30° elbow and 50° an 87° one. The
    // indices depend on the order of kPasmir.
    if (w <= 15) return kPasmir[1];
    if (w <= 30) return kPasmir[2];
    if (w <= 45) return kPasmir[3];
    return bezeichnungGross.find("WINKEL") != std::string::npos ? kPasmir[5] : kPasmir[4];
  }
  if (sys == 60) {
    for (const LinienFormstueck& f : kTorvel)
      if (bezeichnungGross == plat::ToUpper(f.bezeichnung)) return std::nullopt;
    if (revision) return kTorvel[0];
    // A 30° bend becomes "Bogen 45°" with angle 45, and that angle matters because the rule for
    // system 60 tests for exactly 45.
    if (w <= 45) return kTorvel[1];
    return kTorvel[2];
  }
  return std::nullopt;
}

}  // namespace

// Finds the article number in one of two ways: most systems fill the groups of a composed number,
// while 60 and 100 ask the catalogue by length. The article is written m_nAnzZuege * n times, but
// the remaining length falls by only n useful lengths.
void CSP_Zenth2VELK::vInsertRohr(double nAbNr, double n, double nSysNr, double nDurchm, double laenge) {
  const int s = nGanz(nSysNr);
  // A count below 1 adds nothing, so a fraction such as 0.5 is dropped rather than rounded up.
  if (n < 1 || laenge <= 0) return;
  std::string familie = sGetSystemkennung(s);
  std::string gruppe = "100";
  std::string lg;
  std::string variante = sVariante(nSysNr, nDurchm);
  std::string key;
  switch (s) {
    case 80: lg = LaengenGruppe(laenge, {{933, "1000"}, {433, "0500"}, {266, "0333"}}); break;
    case 110: lg = regeln::Vierstellig(laenge / 1000.0); break;
    case 180:
      lg = LaengenGruppe(laenge, {{940, "1000"}, {440, "0500"}, {190, "0250"}});
      // System 180 puts an unlisted length into the number as a plain integer; the other tables
      // leave the group empty.
      if (lg.empty()) lg = plat::Format("%d", nGanz(laenge));
      break;
    case 185:
    case 190:
      // Only the family comes from system 76; the diameter code and the variant are still those of
      // 185 or 190.
      familie = sGetSystemkennung(76);
      lg = LaengenGruppe(laenge, {{940, "1000"}, {440, "0500"}, {270, "0333"}});
      break;
    case 200: lg = LaengenGruppe(laenge, {{965, "1000"}, {465, "0500"}, {215, "0250"}}); break;
    case 300:
      // These groups count whole metres, not millimetres: 50000 gives "0050" and 16500 gives
      // "0016", without the half metre.
      lg = LaengenGruppe(laenge, {{50000, "0050"}, {30000, "0030"}, {16500, "0016"}, {12500, "0012"}});
      gruppe = "111";
      variante = "10";
      break;
    case 310:
      lg = LaengenGruppe(laenge, {{2000, "2000"}, {1000, "1000"}, {500, "0500"}, {250, "0250"}});
      variante = "10";
      break;
    case 320:
      lg = LaengenGruppe(laenge, {{970, "1000"}, {470, "0500"}, {220, "0250"}});
      variante = sGetFarbkennung(s);
      break;
    // The catalogue is asked for diameter 80 whatever nDurchm says.
    case 60:
      // The Torvel pipes have eight-digit numbers, listed by their useful length.
      key = regeln::Katalog().ArtNr(60, "Rohr", nGanz(laenge), 80, "");
      break;
    case 100:
      // The Keldrix PRO liner is a flexible pipe sold by the roll, listed by the roll's length.
      key = regeln::Katalog().ArtNr(100, "Rohr", nGanz(laenge), nGanz(nDurchm), "");
      break;
    default: lg = LaengenGruppe(laenge, {{937, "1000"}, {437, "0500"}, {270, "0333"}}); break;
  }
  vWriteN("\\vInsertRohr: #nDurchm = ", nDurchm);
  // A key found in the catalogue is kept; the number is composed only while the key is still
  // empty, which includes a lookup that returned nothing.
  if (key.empty()) key = regeln::Schluessel(familie, gruppe, lg, sTranslateDurchm(nSysNr, nDurchm), variante);
  vWriteS("Füge Rohr ein: Artikelnummer = ", key);
  vArtikelFromDB(nAbNr, key, m_nAnzZuege * n, 0);
  m_nRestlaenge -= n * nGetMasz(key, "NL");
}

// The branch of the system picks a key from the designation, the angle and the state left by
// earlier fittings. A silencer name can then replace that key, and a key still empty leads to one
// retry in the line's own words. Only after that are the article, its length and its joints
// booked. The order of the tests matters, since many designations contain one another.
void CSP_Zenth2VELK::vInsertKnick(double nAbNr, double n, double nSysNr, double winkel, double nDurchm, double x,
                                  std::string bezeichnung, double verb) {
  const std::string t = plat::ToUpper(bezeichnung);
  auto hat = [&t](const char* wort) { return t.find(wort) != std::string::npos; };
  const int s = nGanz(nSysNr);
  const int d = nGanz(nDurchm);
  const std::string c = sTranslateDurchm(nSysNr, nDurchm);
  const std::string v = sVariante(nSysNr, nDurchm);
  const double zuege = m_nAnzZuege;
  vWriteN("<><><> Systemnummer ", nSysNr);
  vWriteS(" Bez.: ", bezeichnung);

  std::string key;
  // An empty variant means the system's own one, so an empty colour code from sGetFarbkennung also
  // ends up as sVariante's value.
  auto artikel = [&](const char* rolle, int groesse, const std::string& variante = std::string()) {
    return regeln::Artikel(s, rolle, groesse, d, variante.empty() ? v : variante, c);
  };
  // Writes the cover at once and returns the key unchanged, so the cover line comes before the
  // line of its fitting.
  auto mitDeckel = [&](const std::string& k) {
    vInsertDeckel(nAbNr, nSysNr, nDurchm, zuege * n);
    return k;
  };
  // The first 87-degree elbow of a section of an AL installation is part of its base.
  auto alAbzug = [&] {
    // Clearing the flag limits the deduction to one elbow: with the flag at 1, n = 2 becomes 1,
    // and the next call keeps its full n.
    if (m_bTypAL == 1) {
      n -= m_bTypALAbschnitt;
      m_bTypALAbschnitt = 0;
    }
  };
  auto winkelNach = [&](int grad) { return artikel("Winkel", grad); };
  // An elbow of 15, 30 or 45 degrees named in the designation, or given by the angle when the
  // designation says "XX°"; 0 when neither.
  auto winkelGrad = [&]() -> int {
    if (!hat(kWinkel)) return 0;
    if (hat("15°")) return 15;
    if (hat("30°")) return 30;
    if (hat("45°")) return 45;
    // With "XX°" only the exact angles count; 20 gives 0 here and leaves the choice to the later
    // tests.
    if (hat("XX°") && (winkel == 15 || winkel == 30 || winkel == 45)) return static_cast<int>(winkel);
    return 0;
  };

  if (s == 76) {
    // The adjustable elbows must be tested before winkelGrad, because "0-30°" contains "30°" and
    // would otherwise be taken for a fixed 30° elbow.
    if (hat(kWinkel) && hat("0-30°")) {
      key = artikel("Verstellwinkel", 30);
    } else if (hat(kWinkel) && hat("0-45°")) {
      key = artikel("Verstellwinkel", 45);
    } else if (const int grad = winkelGrad(); grad != 0) {
      key = winkelNach(grad);
    } else if (hat(kWinkel) && hat(" W87°")) {
      // The blank in " W87°" keeps "PW87°" out of this branch; that one is an inspection elbow and
      // needs a cover.
      alAbzug();
      key = artikel("Winkel87", 87);
    } else if (hat(kWinkel) && (hat("PW87°") || hat("PW 87°"))) {
      key = mitDeckel(regeln::ZweiteFamilieArtikel(76, "Revisionswinkel", 87, d, c));
    } else if (hat(kWinkel) && hat(" B87°")) {
      alAbzug();
      key = artikel("Winkel87", 87);
    } else if (hat(kWinkel) && (hat("PB87°") || hat("PB 87°"))) {
      key = mitDeckel(regeln::ZweiteFamilieArtikel(76, "Revisionswinkel", 87, d, c));
    } else if (hat(kWinkel) && (hat("PWT87°") || hat("PWT 87°"))) {
      // Above 150 mm the key stays empty, and as system 76 has no general words to fall back on,
      // no fitting is booked unless a silencer is named. Up to 80 mm the elbow comes without a
      // cover.
      if (nDurchm <= 150) {
        if (nDurchm > 80) vInsertDeckel(nAbNr, nSysNr, nDurchm, zuege * n);
        key = regeln::ZweiteFamilieArtikel(76, "Revisions-T-Winkel", 87, d, c);
      }
    } else if (hat(kBogen) && hat("B87°") && !hat("PB87°")) {
      key = artikel("Winkel87", 87);
    } else if (hat(kBogen) && hat("BT87°")) {
      key = artikel("T-Bogen", 87);
    } else if (hat(kBogen) && (hat("PB87°") || hat("BOGEN RB(D)87°"))) {
      key = mitDeckel(artikel("Revisionsbogen", 87));
    } else if (hat(kBogen) && hat("BT90°")) {
      // The 90° T-bend is used up to 180 mm; larger diameters take the adjustable elbow instead.
      key = nDurchm <= 180 ? artikel("T-Bogen", 90) : artikel("Verstellwinkel", 30);
    } else {
      key = winkel >= 30 ? artikel("Verstellwinkel", 30) : artikel("Verstellwinkel", 45);
    }
  } else if (s == 80) {
    if (const int grad = winkelGrad(); grad != 0) {
      key = winkelNach(grad);
    } else if (hat(kWinkel) && hat("W87°")) {
      // Without an air flue, only the first base fitting after a connecting piece of system 60
      // becomes a support elbow, with a placeholder article unless that piece measures 80. Setting
      // m_bGrundFitting below makes the next such elbow a plain 87° bend.
      if (m_bLAS == 1)
        key = regeln::ZweiteFamilieArtikel(80, "LAS-Stuetzwinkel", 87, d, c);
      else if (!m_bGrundFitting && m_nVorausVerbSys == 60)
        key = m_nVorausVerbDurchm == 80 ? regeln::Katalog().ArtNr(80, "Stuetzwinkel", 87, 80, "00")
                                        : regeln::Katalog().ArtNr(80, "Stuetzwinkel-Platzhalter", 87, 0, "");
      else
        key = artikel("Bogen87", 87);
      m_bGrundFitting = true;
    } else if (hat("B87")) {
      key = artikel("Bogen87", 87);
    } else if (hat(kBogen) && hat("RB(D)87°")) {
      key = mitDeckel(artikel("Revisionsbogen", 80));
    } else if (hat(kBogen) && hat("87° RBD")) {
      key = mitDeckel(artikel("Revisionsbogen", 87));
    }
  } else if (s == 60) {
    if (hat(kBogen)) {
      const CKatalog& k = regeln::Katalog();
      if (winkel == 45) {
        key = k.ArtNr(60, "Bogen45", 45, 80, "");
        // Two 45° bends make one article, so n = 4 books 2; the length and the joints follow the
        // halved count too.
        n = nRunden(n * 0.5);
      } else if (hat("PWM")) {
        // "PWM" has to be tested before "PW", which it contains. These bends are counted in m_nPWM
        // and leave m_nPW alone.
        key = k.ArtNr(60, "Messrevisionsbogen", 87, 80, "");
        m_nPWM += 1;
      } else if (hat("PW") || hat("REVISION")) {
        key = k.ArtNr(60, "Revisionsbogen", 87, 80, "");
        // The kit already covers the first inspection bend of the connecting piece, so n = 2 books
        // 1. Because m_nPW rises on each pass, the deduction cannot happen twice.
        if (m_bKitDauer && m_nPW == 0 && verb == 1) n -= 1;
        m_nPW += 1;
      } else if (hat("87")) {
        key = k.ArtNr(60, "Bogen87", 87, 80, "");
      }
    }
  } else if ((s == 200 || s == 310 || s == 320) && winkel <= 90) {
    const std::string var = s == 200 ? "00" : (s == 310 ? "10" : sGetFarbkennung(s));
    if (winkel <= 45) {
      // The angle goes up to the next size made: 10 takes 15, 20 takes 30 and 40 takes 45.
      key = artikel("Winkel", winkel <= 15 ? 15 : (winkel <= 30 ? 30 : 45), var);
    } else if (s == 200) {
      key = m_bLuftEintritt ? artikel("Luftwinkel", 125, var) : artikel("Bogen87", 87, var);
    } else if (s == 310) {
      if (verb == 1 || m_bImVerbStueck) {
        // An elbow in the connecting piece leaves m_bGrundFitting untouched, so the first steep
        // one after it can still become the support bend.
        key = artikel("Anschlussbogen87", 87, var);
      } else if (m_bGrundFitting) {
        key = artikel("Bogen87", 87, var);
      } else {
        key = artikel("Stuetzbogen", 87, var);
        m_bGrundFitting = true;
      }
    } else {
      if (m_bGrundFitting) {
        key = artikel("Bogen87", 87, var);
      } else {
        // The first elbow above 45° is the support bend here as well, but verb plays no part in
        // the choice.
        key = artikel("Stuetzbogen", 0, var);
        m_bGrundFitting = true;
      }
    }
  }

  // A fitting whose designation names a silencer is that silencer, whatever the system.
  if (hat(kTonvar) && hat("10")) {
    // An empty silencer key keeps the fitting chosen above. Covers and counters booked by the
    // system's branch stay booked even when the key is replaced.
    const std::string sd = sSchalldaempferKey(10, nSysNr, nDurchm);
    if (!sd.empty()) key = sd;
  }
  if (hat(kTonvar) && hat("20")) {
    const std::string sd = sSchalldaempferKey(20, nSysNr, nDurchm);
    if (!sd.empty()) key = sd;
  }

  // A fitting the line's rule does not know by its general name is the line's fitting of its kind.
  if (key.empty() && !hat(kTonvar)) {
    // For example, "Bogen 90°" in system 80 matches no test above, comes back as "Bogen B87°" with
    // 87, and the second call finds the 87° bend.
    if (const auto f = AllgemeinesFormstueck(s, t, winkel)) {
      vWriteS(" als: ", f->bezeichnung);
      vInsertKnick(nAbNr, n, nSysNr, f->winkel, nDurchm, x, f->bezeichnung, verb);
      // The inner call has done all the booking, so returning here keeps lengths, joints and
      // supports from being counted twice.
      return;
    }
  }

  if (!key.empty()) {
    // Articles and joints count for each of the m_nAnzZuege flues, while the remaining length is
    // reduced once per fitting.
    vArtikelFromDB(nAbNr, key, zuege * n, 0);
    m_nRestlaenge -= n * nGetMasz(key, "NL");
    m_nStossAnz += zuege * n;
  }

  // Shaft supports of a bend in a Dolvex chimney standing in a shaft.
  if (s == 76 && verb != 1 && m_bSchacht == 1 && m_bGrundFitting && winkel < 87) {
    // Up to 300 mm one base part per bend is enough; above that a bend support is written, plus
    // wall holders for each flue.
    if (nDurchm <= 300) {
      vArtikelFromDB(nAbNr, regeln::Katalog().ArtNr(76, "Bodenteil", 0, d, "00"), n, 0);
    } else {
      vArtikelFromDB(nAbNr, regeln::Katalog().ArtNr(76, "Bogenstuetze", 0, d, "00"), n, 0);
      vArtikelFromDB(nAbNr, regeln::Katalog().ArtNr(76, "Wandhalter", 0, d, "00"), zuege * n, 0);
    }
  }
  // At the first position outside the connecting piece, the fitting counts as the base even if no
  // article was found for it.
  if (m_nPos == 1 && !m_bGrundFitting && verb != 1) {
    m_bGrundFitting = true;
    m_bLetzterAbzweig = 0;
  }
}

// Chooses one branch article from the system, the occupancy and the connecting piece before it. An
// empty key books no branch, though a shaft support may already have been written by then.
void CSP_Zenth2VELK::vInsertAbzweige(double nAbNr, double n, double nSysNr, double winkel, double nDurchm, double x) {
  const int s = nGanz(nSysNr);
  const int d = nGanz(nDurchm);
  const std::string c = sTranslateDurchm(nSysNr, nDurchm);
  const std::string v = sVariante(nSysNr, nDurchm);
  // This stands before the check for n so that the first position is marked even when no branch is
  // to be added.
  if (m_nPos == 1) m_bLetzterAbzweig = 1;
  if (n == 0) return;
  auto artikel = [&](const char* rolle, int groesse, const std::string& variante) {
    return regeln::Artikel(s, rolle, groesse, d, variante, c);
  };

  std::string key;
  if (s == 76 || s == 110) {
    if (m_bLAS != 1 && m_bEinzelbelegung) {
      // Above 250 mm the 90° branch is taken whatever the angle. Below that, a 45° branch needs at
      // least 113 mm, so at 80 mm a 45° request gets the 87° article.
      if (nDurchm > 250) {
        key = artikel("Abzweig", 90, v);
        m_nStossAnz += 1;
      } else if (winkel <= 45 && nDurchm >= 113) {
        key = artikel("Abzweig", 45, v);
      } else {
        key = artikel("Abzweig", 87, v);
      }
    } else {
      // The shaft support of the branch, then the branch onto the connecting piece.
      vArtikelFromDB(nAbNr, regeln::Katalog().ArtNr(76, "Bodenteil", 0, d, "00"), n, 0);
      m_nAbzweigAnz += m_nAnzZuege;
      const double dv = m_nVorausVerbDurchm;
      if (m_nVorausVerbSys == 60) {
        key = artikel("Reduzierabzweig", 80, "00");
        // Records that the branch itself makes the change of size to the connecting piece.
        m_bAbzweigUebergang = true;
      } else if (dv == nDurchm) {
        key = artikel("Abzweig", 90, v);
      } else {
        // Later matches overwrite earlier ones, so the steps must stay in ascending order: dv = 80
        // passes 60 and 70 and ends at 80. Below 60 the size stays 0 and no branch is chosen.
        int groesse = 0;
        if (dv >= 60) groesse = 60;
        if (dv >= 70) groesse = 70;
        if (dv >= 80) groesse = 80;
        if (dv >= 90) groesse = 90;
        if (dv >= 100 && dv >= 120) groesse = 100;
        if (dv >= 110 && dv >= 113) groesse = 110;
        if (dv >= 113 && dv >= 130) groesse = nDurchm == 120 ? 110 : 113;
        if (dv >= 130 && nDurchm >= 150) groesse = 130;
        if (dv >= 150 && nDurchm >= 180) groesse = 150;
        if (groesse != 0) {
          key = artikel("Reduzierabzweig", groesse, v);
          m_bAbzweigUebergang = true;
        }
      }
    }
  } else if (s == 80) {
    if (winkel < 60)
      key = artikel("Abzweig", 45, v);
    else
      key = m_bLAS == 1 ? artikel("LAS-Abzweig", 87, v) : artikel("Abzweig", 87, v);
  } else if (s == 200) {
    key = artikel("Abzweig", 125, "00");
  }

  vWriteS("\\vInsertAbzweige (", sNum2Str(nAbNr, 2, 0) + ", " + sNum2Str(n, 3, 0) + ", " + sNum2Str(nSysNr, 2, 0) +
                                     ", " + sNum2Str(nDurchm, 4, 0) + ", " + sNum2Str(x, 4, 0) + "):\t");
  vWriteNS("Füge Artikel ein: ", n, key);
  if (!key.empty()) {
    vArtikelFromDB(nAbNr, key, m_nAnzZuege * n, 0);
    // From here on the chimney has its base: a later W87° elbow in system 80 is no longer a
    // support elbow, and bends in system 76 can get shaft supports.
    m_bGrundFitting = true;
    m_nRestlaenge -= nGetMasz(key, "NL");
  }
}
